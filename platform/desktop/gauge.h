// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sunken 3-D panel that floods from the left with a percentage, the loading gauge of the play screen.

#include <QWidget>

namespace platform {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);
    void setFloodPercent(int percent);
    int floodPercent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int percent_ = 0;
};

} // namespace platform
