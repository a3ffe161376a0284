// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ending after stage 25: lines over a picture, every eight seconds; a click on the picture moves on at
// once, a button held on the background moves on every second. It closes into the sequel notice.

#include "platform/timer.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class FrmTT2;

class FrmEnding : public QWidget {
    Q_OBJECT
public:
    explicit FrmEnding(QWidget* parent = nullptr);
    ~FrmEnding() override;
    void load(); // shows page 1 at once
    int16_t counter() const { return counter_; }
    QLabel* textLabel() const { return Lb; }
    QLabel* picture() const { return Image2; }
    FrmTT2* sequel() const { return tt2_.get(); }
    const platform::Timer& timer() const { return Timer1; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void step();

    QLabel* logo_ = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Lb = nullptr;
    platform::Timer Timer1{8000};
    int16_t counter_ = 0; // from program start, not from each load
    bool movedOn_ = false;
    bool heldOnBackground_ = false;
    std::unique_ptr<FrmTT2> tt2_;
};
