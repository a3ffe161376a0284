// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbar.h"

#include "edittexts.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <cstdlib>
#include <QPixmap>
#include <QToolButton>

namespace editor {

namespace {

// The field's colours: grass green, path brown, stone grey, the cursor's yellow.
const QColor ground(0, 0, 0), grass(48, 160, 48), path(150, 100, 50), stone(150, 150, 160), mark(255, 255, 0),
    light(235, 235, 235);

// Pixels outside the image are skipped, so the shapes below may run past the 16 x 16 or 32 x 32
// edges without checks.
void dot(QImage& im, int x, int y, const QColor& c)
{
    if (x >= 0 && y >= 0 && x < im.width() && y < im.height())
        im.setPixelColor(x, y, c);
}

// Both corners are inclusive: the outline rect(2, 3, 13, 12) covers a 12 x 10 pixel frame;
// unfilled draws only the border pixels.
void rect(QImage& im, int x0, int y0, int x1, int y1, const QColor& c, bool filled)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (filled || x == x0 || x == x1 || y == y0 || y == y1)
                dot(im, x, y, c);
}

void line(QImage& im, int x0, int y0, int x1, int y1, const QColor& c)
{
    // Integer error-stepping line: each step moves x, y or both by one, and both end points are
    // drawn. For (1, 14) to (14, 1), dx is 13, dy is -13 and err stays 0, so every step moves
    // both, giving a diagonal of 14 dots.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
        dot(im, x0, y0, c);
        if (x0 == x1 && y0 == y1)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Tufts of grass on a cell of the picture, as the field's grass is drawn.
void tufts(QImage& im, int x0, int y0, int x1, int y1)
{
    // Dark grass fills the area, then a dot is placed every third pixel on rows y0 + 1, y0 + 4 and
    // so on; the start shifts by (y / 3) % 2 so that neighbouring rows are staggered, and each dot
    // gets a lighter one up and to the right.
    rect(im, x0, y0, x1, y1, grass.darker(180), true);
    for (int y = y0 + 1; y < y1; y += 3)
        for (int x = x0 + ((y / 3) % 2); x < x1; x += 3) {
            dot(im, x, y, grass);
            dot(im, x + 1, y - 1, grass.lighter(130));
        }
}

} // namespace

QImage barPicture(BarButton b)
{
    QImage im(16, 16, QImage::Format_ARGB32);
    // The ground is opaque black, so no button picture has transparent pixels.
    im.fill(ground);
    switch (b) {
    case BarButton::Brush:
        line(im, 12, 1, 5, 8, path.lighter(140)); // the handle
        line(im, 13, 2, 6, 9, path);
        rect(im, 2, 9, 5, 12, grass, true);        // the bristles, loaded with grass
        dot(im, 1, 13, grass);
        dot(im, 2, 14, grass.lighter(130));
        break;
    case BarButton::Select:
        // A dashed frame of dots two pixels apart on all four sides, the top and right starting on
        // odd pixels and the bottom and left on even ones.
        for (int i = 1; i < 15; i += 2) {
            dot(im, i, 2, light);
            dot(im, i + 1, 13, light);
            dot(im, 1, i + 1, light);
            dot(im, 14, i, light);
        }
        rect(im, 5, 6, 10, 9, grass, true);
        break;
    case BarButton::Fill:
        tufts(im, 1, 8, 14, 14);
        rect(im, 4, 1, 10, 6, stone, false); // the bucket, pouring
        line(im, 11, 3, 13, 6, grass);
        dot(im, 13, 7, grass);
        break;
    case BarButton::Line:
        line(im, 1, 14, 14, 1, grass.lighter(120));
        line(im, 2, 14, 14, 2, grass);
        rect(im, 0, 13, 2, 15, mark, true);
        rect(im, 13, 0, 15, 2, mark, true);
        break;
    case BarButton::Box:
        tufts(im, 2, 3, 13, 12);
        rect(im, 2, 3, 13, 12, grass.lighter(140), false);
        break;
    case BarButton::HollowBox:
        rect(im, 2, 3, 13, 12, grass.lighter(120), false);
        rect(im, 3, 4, 12, 11, grass, false);
        break;
    case BarButton::Pick:
        line(im, 2, 13, 9, 6, light);  // the dropper's glass
        line(im, 3, 13, 10, 6, stone);
        rect(im, 10, 2, 13, 5, path.lighter(130), true); // its bulb
        dot(im, 1, 14, grass);
        dot(im, 1, 15, grass.lighter(130));
        break;
    case BarButton::Grid:
        for (int i = 0; i < 16; i += 5) {
            line(im, i, 0, i, 15, stone);
            line(im, 0, i, 15, i, stone);
        }
        rect(im, 6, 6, 9, 9, grass, true);
        break;
    }
    return im;
}

namespace {

// Brush, Pick and Grid all fall through to Brush; Pick and Grid never reach this, because the
// click handler returns before calling it.
ToolKind toolOfButton(BarButton b)
{
    switch (b) {
    case BarButton::Select: return ToolKind::Select;
    case BarButton::Fill: return ToolKind::Fill;
    case BarButton::Line: return ToolKind::Line;
    case BarButton::Box: return ToolKind::Box;
    case BarButton::HollowBox: return ToolKind::HollowBox;
    case BarButton::Brush:
    case BarButton::Pick:
    case BarButton::Grid: break;
    }
    // Also reached for a value outside the enum, since the switch has no default.
    return ToolKind::Brush;
}

} // namespace

BarButton barButtonOf(ToolKind t)
{
    switch (t) {
    case ToolKind::Brush: return BarButton::Brush;
    case ToolKind::Select: return BarButton::Select;
    case ToolKind::Fill: return BarButton::Fill;
    case ToolKind::Line: return BarButton::Line;
    case ToolKind::Box: return BarButton::Box;
    case ToolKind::HollowBox: return BarButton::HollowBox;
    }
    // Reached only for a value outside the enum, since the switch has no default.
    return BarButton::Brush;
}

QCursor toolCursor(ToolKind t)
{
    return buttonCursor(barButtonOf(t));
}

QCursor buttonCursor(BarButton b)
{
    // A cross of black and white lines, seen on any tile, with the tool's picture down and to the right.
    QImage im(32, 32, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    // Each arm runs over pixels 0 to 10 through (5, 5): white, with black pixels on both sides,
    // and the centre pixel left transparent, which matches the cursor's hot spot at 5, 5.
    for (int i = 0; i < 11; ++i) {
        const QColor c = i == 5 ? QColor(Qt::transparent) : QColor(Qt::white);
        dot(im, i, 5, c);
        dot(im, 5, i, c);
        if (i != 5) {
            dot(im, i, 4, Qt::black);
            dot(im, i, 6, Qt::black);
            dot(im, 4, i, Qt::black);
            dot(im, 6, i, Qt::black);
        }
    }
    QPainter p(&im);
    // The picture covers pixels 13 to 28; the painter is ended before the 12 to 29 frame is
    // written pixel by pixel onto the same image.
    p.drawImage(13, 13, barPicture(b));
    p.end();
    rect(im, 12, 12, 29, 29, Qt::black, false);
    return QCursor(QPixmap::fromImage(im), 5, 5);
}

ToolBar::ToolBar(QWidget* parent, int columns, int side) : QWidget(parent)
{
    for (int i = 0; i < BarButtonCount; ++i) {
        auto* b = new QToolButton(this);
        // Buttons fill rows of `columns`, with a 2 pixel gap between them.
        b->setGeometry((i % columns) * (side + 2), (i / columns) * (side + 2), side, side);
        b->setIcon(QIcon(QPixmap::fromImage(barPicture(BarButton(i)))));
        b->setIconSize(QSize(16, 16));
        b->setCheckable(true);
        b->setAutoRaise(false);
        // The keys belong to the editor; a button never keeps the focus the lists and gauges need.
        b->setFocusPolicy(Qt::NoFocus);
        buttons_[size_t(i)] = b;
        const BarButton which = BarButton(i);
        // Pick and Grid only call their own callbacks; the six tool buttons go through
        // toolOfButton to onTool. A callback left unset makes that click do nothing beyond
        // toggling the button.
        connect(b, &QToolButton::clicked, this, [this, which] {
            switch (which) {
            case BarButton::Pick:
                if (onPick)
                    onPick();
                return;
            case BarButton::Grid:
                if (onGrid)
                    onGrid();
                return;
            default: break;
            }
            if (onTool)
                onTool(toolOfButton(which));
        });
    }
    // The tool in use stands framed in the field cursor's yellow.
    setStyleSheet(QStringLiteral("QToolButton:checked { border: 2px solid #ffff00; background: #404040; }"));
    // The trailing gap is dropped: 4 columns of 24 pixel buttons give 4 * 26 - 2 = 102 wide and (8
    // + 3) / 4 = 2 rows, so 2 * 26 - 2 = 50 high.
    resize(columns * (side + 2) - 2, ((BarButtonCount + columns - 1) / columns) * (side + 2) - 2);
    retranslate();
}

void ToolBar::retranslate()
{
    // The tips are in BarButton order, so tip i goes to button i.
    const std::array<QString, BarButtonCount> tips{
        texts::toolTip(texts::ToolBrush, QStringLiteral("B")),
        texts::toolTip(texts::ToolSelect, QStringLiteral("S")),
        texts::toolTip(texts::ToolFill, QStringLiteral("F")),
        texts::toolTip(texts::ToolLine, QStringLiteral("L")),
        texts::toolTip(texts::ToolBox, QStringLiteral("R")),
        texts::toolTip(texts::ToolHollowBox, QStringLiteral("Shift+R")),
        texts::toolTip(texts::ToolPick, QStringLiteral("I / Ctrl+") + texts::Click.text()),
        texts::toolTip(texts::ToolGrid, QStringLiteral("G")),
    };
    for (int i = 0; i < BarButtonCount; ++i)
        buttons_[size_t(i)]->setToolTip(tips[size_t(i)]);
}

void ToolBar::showTool(ToolKind t)
{
    // Only the six tool buttons, Brush through HollowBox, are touched, and exactly one of them
    // ends checked; Pick and Grid keep the state set by showPickArmed and showGrid.
    for (int i = 0; i <= int(BarButton::HollowBox); ++i)
        buttons_[size_t(i)]->setChecked(BarButton(i) == barButtonOf(t));
}

void ToolBar::showPickArmed(bool on)
{
    buttons_[size_t(BarButton::Pick)]->setChecked(on);
}

void ToolBar::showGrid(bool on)
{
    buttons_[size_t(BarButton::Grid)]->setChecked(on);
}

} // namespace editor
