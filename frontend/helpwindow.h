// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How to play, opened from the title with F1; any key closes it.

#include <QWidget>

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* title);
    void load(); // centred over the title

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
