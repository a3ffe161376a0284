// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's tool bar: one button for each tool and one for the grid, their pictures drawn here in the
// manner of the field's own tiles (dark ground, few colours, whole pixels), the tool in use shown pressed
// and framed, each with a tooltip naming its key. The pictures also make the field's pointer for each tool.

#include "edittools.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

class QToolButton;

namespace editor {

// The buttons, in their order on the bar.
enum class BarButton { Brush, Select, Fill, Line, Box, HollowBox, Pick, Grid };
constexpr int BarButtonCount = 8;

// A 16 x 16 picture of a button, for the bar and the pointer.
QImage barPicture(BarButton b);
// The field's pointer while tool t is in use: a cross at the hot spot, the tool's picture beside it.
QCursor toolCursor(ToolKind t);
QCursor buttonCursor(BarButton b);
BarButton barButtonOf(ToolKind t);

class ToolBar : public QWidget {
    Q_OBJECT
public:
    // Laid out in columns of buttons, each side pixels square.
    ToolBar(QWidget* parent, int columns, int side);
    void showTool(ToolKind t);
    void showGrid(bool on);
    void showPickArmed(bool on);
    QToolButton* button(BarButton b) const { return buttons_[size_t(b)]; }
    // Sets the tooltips again, in the language now in use.
    void retranslate();

    std::function<void(ToolKind)> onTool;
    std::function<void()> onPick, onGrid;

private:
    std::array<QToolButton*, BarButtonCount> buttons_{};
};

} // namespace editor
