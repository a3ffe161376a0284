// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ending after stage 25: lines over a picture, every eight seconds; a click on the picture moves on at
// once, a button held on the background moves on every second. It closes into the sequel notice.

#include "platform/core/timer.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class SequelNotice;

class EndingWindow : public QWidget {
    Q_OBJECT
public:
    explicit EndingWindow(QWidget* parent = nullptr);
    ~EndingWindow() override;
    void load(); // shows page 1 at once
    int16_t counter() const { return counter_; }
    QLabel* textLabel() const { return Lb; }
    QLabel* picture() const { return picture_; }
    SequelNotice* sequel() const { return tt2_.get(); }
    const platform::Timer& timer() const { return closeTimer_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void step();

    QLabel* logo_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* Lb = nullptr;
    platform::Timer closeTimer_{8000};
    int16_t counter_ = 0; // from program start, not from each load
    bool movedOn_ = false;
    bool heldOnBackground_ = false;
    std::unique_ptr<SequelNotice> tt2_;
};
