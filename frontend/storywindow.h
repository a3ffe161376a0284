// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story: one line at a time, every eight seconds or at a key or a click on the text.

#include "platform/core/timer.h"

#include <QWidget>
#include <cstdint>

class QLabel;

class StoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit StoryWindow(QWidget* parent = nullptr);
    void load(); // shows page 0 at once
    int16_t counter() const { return counter_; }
    QLabel* textLabel() const { return Lb; }
    QLabel* picture() const { return picture_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void step();

    QLabel* picture_ = nullptr;
    QLabel* Lb = nullptr;
    platform::Timer pageTimer_{8000};
    int16_t counter_ = 0;
};
