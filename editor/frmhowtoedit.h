// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's help window: what a stage needs, what each tile does, and what the save refuses.

#include <QWidget>

class QPushButton;

namespace editor {

class FrmHowtoEdit : public QWidget {
    Q_OBJECT
public:
    explicit FrmHowtoEdit(QWidget* parent = nullptr);
    QPushButton* okButton() const { return ok_; }

private:
    QPushButton* ok_ = nullptr;
};

} // namespace editor
