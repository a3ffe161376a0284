// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story: one line at a time, every eight seconds or at a key or a click on the text.

#include "platform/timer.h"

#include <QWidget>
#include <cstdint>

class QLabel;

class FrmStory : public QWidget {
    Q_OBJECT
public:
    explicit FrmStory(QWidget* parent = nullptr);
    void load(); // shows page 0 at once
    int16_t counter() const { return counter_; }
    QLabel* textLabel() const { return Lb; }
    QLabel* picture() const { return Image1; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void step();

    QLabel* Image1 = nullptr;
    QLabel* Lb = nullptr;
    platform::Timer Timer1{8000};
    int16_t counter_ = 0;
};
