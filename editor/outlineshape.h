// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle outline laid over a surface widget, like a shape control: it never takes the mouse and
// moving it repaints only the places it leaves and enters.

#include <QColor>
#include <QWidget>

namespace editor {

class OutlineShape : public QWidget {
    Q_OBJECT
public:
    OutlineShape(QWidget* parent, const QColor& colour, int penWidth);
    QColor colour() const { return colour_; }
    int penWidth() const { return pen_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    int pen_;
};

} // namespace editor
