// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewlayer.h"

#include <QPainter>

namespace editor {

PreviewLayer::PreviewLayer(QWidget* parent) : QWidget(parent)
{
    // The layer lets every press and move through to the field below, so gestures go on while the
    // preview shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // mark_ is a Columns x Rows flag grid indexed y * Columns + x, sized here so marked() can read
    // it before the first showCells.
    mark_.assign(size_t(Columns * Rows), 0);
    hide();
}

bool PreviewLayer::marked(int x, int y) const
{
    // Neighbours off the field read as unmarked, so the outline is also drawn along the field's
    // border.
    return x >= 0 && y >= 0 && x < Columns && y < Rows && mark_[size_t(y * Columns + x)];
}

void PreviewLayer::showCells(const std::vector<Cell>& cells, const QImage& after, bool refused)
{
    cells_ = cells;
    after_ = after;
    refused_ = refused;
    mark_.assign(size_t(Columns * Rows), 0);
    // A cell outside the field stays in cells_ but sets no flag; cell (3, 2) sets mark_[2 *
    // Columns + 3].
    for (Cell c : cells_)
        if (c.x >= 0 && c.y >= 0 && c.x < Columns && c.y < Rows)
            mark_[size_t(c.y * Columns + c.x)] = 1;
    // An empty list hides the layer; raise puts it above its sibling widgets each time it is
    // shown.
    setVisible(!cells_.empty());
    raise();
    update();
}

void PreviewLayer::clearCells()
{
    cells_.clear();
    mark_.assign(size_t(Columns * Rows), 0);
    after_ = {};
    hide();
}

void PreviewLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor tint = refused_ ? QColor(255, 0, 0, 96) : QColor(0, 255, 255, 72);
    const QColor edge = refused_ ? QColor(255, 0, 0) : QColor(0, 255, 255);
    for (Cell c : cells_) {
        const QRect r(CellPixels * c.x, CellPixels * c.y, CellPixels, CellPixels);
        // The same rectangle of after is copied to the same place, so after is read in field
        // pixels, one CellPixels square per cell.
        if (!after_.isNull())
            p.drawImage(r.topLeft(), after_, r);
        p.fillRect(r, tint);
        // The outline of the changed area: a line wherever a changed cell meets an unchanged one.
        if (!marked(c.x, c.y - 1))
            p.fillRect(r.left(), r.top(), r.width(), 1, edge);
        if (!marked(c.x, c.y + 1))
            p.fillRect(r.left(), r.bottom(), r.width(), 1, edge);
        if (!marked(c.x - 1, c.y))
            p.fillRect(r.left(), r.top(), 1, r.height(), edge);
        // QRect's right() and bottom() are left + width - 1 and top + height - 1, so every edge
        // line lies inside its own cell.
        if (!marked(c.x + 1, c.y))
            p.fillRect(r.right(), r.top(), 1, r.height(), edge);
    }
}

} // namespace editor

namespace editor {

GridLayer::GridLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void GridLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor faint(255, 255, 255, 48), even(255, 255, 255, 110);
    for (int x = 1; x < Columns; ++x)
        p.fillRect(CellPixels * x, 0, 1, height(), x % 2 ? faint : even);
    for (int y = 1; y < Rows; ++y)
        p.fillRect(0, CellPixels * y, width(), 1, y % 2 ? faint : even);
}

} // namespace editor
