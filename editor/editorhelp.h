// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's help window: what a stage needs, what each tile does, and what the save refuses; and on a
// second page every tool and key of the editor.

#include <QStringList>
#include <QWidget>

class QPushButton;

namespace editor {

class EditorHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorHelpWindow(QWidget* parent = nullptr);
    QPushButton* okButton() const { return ok_; }
    QPushButton* pageButton() const { return page_; }
    void showKeysPage(bool keys);
    bool keysPageShown() const { return keysShown_; }
    // The texts of the page shown, top to bottom.
    QStringList shownTexts() const;

private:
    QPushButton* ok_ = nullptr;
    QPushButton* page_ = nullptr;
    QList<QWidget*> tilePage_;
    QWidget* keys_ = nullptr;
    bool keysShown_ = false;
};

} // namespace editor
