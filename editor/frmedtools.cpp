// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools in the editor window: choosing them, their gestures on the field, the selection and
// the clipboard, and the status line that names the tool and tells why a gesture was adjusted or refused.
#include "frmedmain.h"

#include "edittexts.h"
#include "outlineshape.h"
#include "palette.h"

#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/surfacewidget.h"
#include "platform/ui.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

namespace editor {

namespace {

// Returns an empty string for any value the switch does not list.
QString toolName(ToolKind t)
{
    switch (t) {
    case ToolKind::Brush: return texts::ToolBrush;
    case ToolKind::Select: return texts::ToolSelect;
    case ToolKind::Fill: return texts::ToolFill;
    case ToolKind::Line: return texts::ToolLine;
    case ToolKind::Box: return texts::ToolBox;
    case ToolKind::HollowBox: return texts::ToolHollowBox;
    }
    return {};
}

// Compared with the plain key code in toolKey, where it deletes the selection.
constexpr int DeleteKey = 46;

// The picture of a block as the field would show it after painting.
QImage blockPicture(const stagetext::Block& b, const EditorSheets& sheets)
{
    // The picture is black wherever a cell draws nothing, matching the field's cleared cells.
    platform::Surface s(b.width() * CellPixels, b.height() * CellPixels);
    s.setBackColor(0xff000000);
    s.clear();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (!stagetext::isBigTileCode(b.at(x, y)))
                drawPaint(s, sheets, b.at(x, y), {x, y});
    // Big-tile codes get a second pass so they are drawn over the small cells around them.
    // redrawCells keeps the same order on the field.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (stagetext::isBigTileCode(b.at(x, y)))
                drawPaint(s, sheets, b.at(x, y), {x, y});
    return s.image();
}

} // namespace

// Sets up the tool status line, the floating paste picture and the cyan selection outline, all
// hidden until used.
void FrmEDMain::buildToolControls()
{
    // In the free strip between the field's labels and the buttons; no specified control moves.
    toolLabel = platform::makeLabel(this, QString(), QRect(8, 394, 480, 14), platform::makeFont(platform::font::PGothic, 9),
                                    Qt::black);
    floatingView = new QLabel(fieldView);
    floatingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    floatingView->hide();
    selectionShape = new OutlineShape(fieldView, QColor(0, 255, 255), 1);
    selectionShape->hide();
    // Tool keys reach the editor from its lists and gauges too: the lists' type-ahead has no use for them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// A key press that toolKey handles is consumed here. Every other event goes on to its widget.
bool FrmEDMain::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const platform::KeyInput k = platform::keyDown(static_cast<QKeyEvent*>(e));
        if (toolKey(k.code, k.shift))
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

// shift is 0 for a plain key, 1 for Shift and 2 for Ctrl. While a pasted block floats, only H, V,
// R, Esc and Ctrl+V act; tool and selection keys are not consumed then. Plain R therefore rotates
// a floating block but otherwise picks the box tool.
bool FrmEDMain::toolKey(int code, int shift)
{
    using namespace platform::key;
    const bool plain = shift == 0, ctrl = shift == 2;
    if (!floating_.empty()) {
        if (plain && code == 'H')
            turnFloating(Turn::MirrorH);
        else if (plain && code == 'V')
            turnFloating(Turn::MirrorV);
        else if (plain && code == 'R')
            turnFloating(Turn::Rotate);
        else if (plain && code == Esc)
            dropFloating();
        else if (ctrl && code == 'V')
            pasteClipboard();
        else
            return false;
        return true;
    }
    if (plain && code == 'B')
        setTool(ToolKind::Brush);
    else if (plain && code == 'S')
        setTool(ToolKind::Select);
    else if (plain && code == 'F')
        setTool(ToolKind::Fill);
    else if (plain && code == 'L')
        setTool(ToolKind::Line);
    else if (plain && code == 'R')
        setTool(ToolKind::Box);
    else if (shift == 1 && code == 'R')
        setTool(ToolKind::HollowBox);
    else if (plain && code == Esc && !selection_.empty()) {
        selection_ = {};
        showOutline({});
    } else if (ctrl && code == 'A')
        selectAll();
    else if (ctrl && code == 'C')
        copySelection();
    else if (ctrl && code == 'X')
        cutSelection();
    else if (ctrl && code == 'V')
        pasteClipboard();
    else if (plain && code == DeleteKey)
        deleteSelection();
    else
        return false;
    return true;
}

void FrmEDMain::setTool(ToolKind tool)
{
    recordChange(); // a brush stroke still held is a step of its own
    tool_ = tool;
    gesture_ = false;
    // Only the select tool keeps the current selection.
    if (tool != ToolKind::Select) {
        selection_ = {};
        showOutline({});
    }
    showToolStatus();
}

void FrmEDMain::showToolStatus(const QString& note)
{
    // While a block floats, the paste hint replaces the tool name.
    QString text = floating_.empty() ? QCoreApplication::translate("Editor", "ツール：%1").arg(toolName(tool_)) : texts::Floating;
    if (!note.isEmpty())
        //: The tool line: %1 the tool or the paste hint, %2 why a gesture was adjusted or refused.
        text = QCoreApplication::translate("Editor", "%1　%2").arg(text, note);
    // A paste hint with its note, or a long refusal, steps down a pixel or three rather than run off the line.
    platform::setTextFitting(toolLabel, text, platform::makeFont(platform::font::PGothic, 9), 9);
}

void FrmEDMain::showOutline(const CellRect& r)
{
    if (r.empty()) {
        selectionShape->hide();
        return;
    }
    // Converts cell coordinates to pixels. A rect from x0 2 spanning 3 cells starts at 2 *
    // CellPixels and is 3 * CellPixels wide.
    selectionShape->setGeometry(CellPixels * r.x0, CellPixels * r.y0, CellPixels * r.width(), CellPixels * r.height());
    selectionShape->show();
    selectionShape->raise();
}

// ---- pointer events the window got for the field ----

bool FrmEDMain::passToField(QMouseEvent* e, bool always)
{
    // Moves the window position into field coordinates. When always is false, the event goes to
    // the field only if it lands inside it. Returns whether the event was sent.
    const QPointF at = e->scenePosition() - QPointF(fieldView->mapTo(this, QPoint(0, 0)));
    if (!always && !QRectF(fieldView->rect()).contains(at))
        return false;
    QMouseEvent passed(e->type(), at, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                       e->modifiers());
    QCoreApplication::sendEvent(fieldView, &passed);
    return true;
}

void FrmEDMain::mousePressEvent(QMouseEvent* e)
{
    // Remembers whether the press went to the field. Moves and releases then follow it there even
    // after the pointer leaves the field, so a drag is not cut off halfway.
    fieldPressPassed_ = passToField(e, false);
    if (!fieldPressPassed_)
        QWidget::mousePressEvent(e);
}

void FrmEDMain::mouseMoveEvent(QMouseEvent* e)
{
    if (!passToField(e, fieldPressPassed_))
        QWidget::mouseMoveEvent(e);
}

void FrmEDMain::mouseReleaseEvent(QMouseEvent* e)
{
    if (!passToField(e, fieldPressPassed_))
        QWidget::mouseReleaseEvent(e);
    // Reset after the release, so the next gesture decides again.
    fieldPressPassed_ = false;
}

// ---- gestures ----

void FrmEDMain::toolPress(Cell c)
{
    // A gesture starts with both ends on the pressed cell.
    gesture_ = true;
    gestureFrom_ = gestureTo_ = c;
    // Fill acts at once on the pressed cell, using the current tile list row. It leaves no gesture
    // open, so later drags and releases do nothing.
    if (tool_ == ToolKind::Fill) {
        gesture_ = false;
        takeOutcome(FillTool().apply(edit_, {tileList->currentRow(), c, c}));
        return;
    }
    // Showing the one-cell outline straight away gives feedback before any drag.
    toolDrag(c);
}

void FrmEDMain::toolDrag(Cell c)
{
    if (!gesture_)
        return;
    gestureTo_ = c;
    showOutline(CellRect::spanning(gestureFrom_, gestureTo_));
}

void FrmEDMain::toolRelease()
{
    if (!gesture_)
        return;
    gesture_ = false;
    // The rect covers both ends in any order, so dragging up or left works too.
    const CellRect asked = CellRect::spanning(gestureFrom_, gestureTo_);
    if (tool_ == ToolKind::Select) {
        // The selection grows to whole tiles on the current map. The status line says so only when
        // the grown area differs from the dragged one.
        selection_ = TileCover(edit_.map).wholeTiles(asked);
        showOutline(selection_);
        showToolStatus(selection_ == asked ? QString() : texts::SelectionGrown);
        return;
    }
    showOutline({});
    // makeShapeTool may give no tool, in which case the release only clears the outline.
    if (const std::unique_ptr<ShapeTool> shape = makeShapeTool(tool_))
        takeOutcome(shape->apply(edit_, {tileList->currentRow(), gestureFrom_, gestureTo_}));
}

// The note is shown even when the change is refused. A refusal beeps and leaves the stage
// untouched. Otherwise the old map is kept just long enough for redrawCells to compare against it,
// and then the step is recorded.
void FrmEDMain::takeOutcome(const ToolOutcome& o)
{
    showToolStatus(o.note);
    if (o.refused) {
        platform::dialogs().beep();
        return;
    }
    const EdMap before = edit_.map;
    edit_ = o.stage;
    redrawCells(before);
    recordChange();
}

// Every cell is compared with the old map. Changed cells are cleared to black and redrawn if
// small. Big tiles are then redrawn where their 2 x 2 area meets a changed cell, and the hero is
// redrawn if its 2 x 2 start area changed.
void FrmEDMain::redrawCells(const EdMap& before)
{
    // Changed cells afresh as painting draws them, then every 2 x 2 tile touching one and the hero on top.
    std::array<std::array<bool, Rows>, Columns> changed{};
    bool any = false, hero = false;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (before.at(x, y) != edit_.map.at(x, y)) {
                changed[size_t(x)][size_t(y)] = any = true;
                pm_.fillRect(CellPixels * x, CellPixels * y, CellPixels, CellPixels, 0xff000000);
                if (!stagetext::isBigTileCode(edit_.map.at(x, y)))
                    drawPaint(pm_, sheets_, edit_.map.at(x, y), {x, y});
                // The hero occupies StartX..StartX+1 by StartY..StartY+1, so a change to any of
                // those four cells counts.
                hero |= x >= edit_.StartX && x <= edit_.StartX + 1 && y >= edit_.StartY && y <= edit_.StartY + 1;
            }
    // With no change there is no redraw and no refresh.
    if (!any)
        return;
    // A big tile at (x, y) covers x..x+1 by y..y+1. For a tile at (4, 6), a change at (4, 6), (5,
    // 6), (4, 7) or (5, 7) redraws it. The bounds check keeps edge tiles from reading past the
    // last column or row.
    const auto touches = [&](int x, int y) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                if (x + i < Columns && y + j < Rows && changed[size_t(x + i)][size_t(y + j)])
                    return true;
        return false;
    };
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (stagetext::isBigTileCode(edit_.map.at(x, y)) && touches(x, y))
                drawPaint(pm_, sheets_, edit_.map.at(x, y), {x, y});
    if (hero)
        drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    pm_.refresh();
}

// ---- selection and clipboard ----

void FrmEDMain::selectAll()
{
    // Going through setTool switches to the select tool and updates the status line before the
    // whole field is selected.
    setTool(ToolKind::Select);
    selection_ = CellRect::wholeField();
    showOutline(selection_);
}

void FrmEDMain::copySelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    QByteArray text;
    // Only a selection of exactly the whole field is copied as a stage. Any smaller area is copied
    // as a block.
    if (selection_ == CellRect::wholeField()) {
        // The whole field goes as a stage text, which another editor imports as a stage.
        const int row = selectedStageRow();
        // The stage number is the selected row plus one. With no row selected, it falls back to
        // the first editable stage.
        text = stagetext::writeStage({row >= 0 ? row + 1 : stagefiles::FirstEditStage, edit_.mapRecord(),
                                      edit_.rosterRecord()});
    } else {
        text = stagetext::writeBlock(copyBlock(edit_.map, selection_));
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    showToolStatus();
}

void FrmEDMain::cutSelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    // Growing the selection before copying makes the copied block and the cleared area the same
    // cells.
    selection_ = TileCover(edit_.map).wholeTiles(selection_);
    copySelection();
    deleteSelection();
}

void FrmEDMain::deleteSelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    // clearRect works on the stage as it is now. The selection is then grown on edit_.map before
    // takeOutcome replaces it, so it sees the tiles as they stood before the clear.
    const ToolOutcome o = clearRect(edit_, selection_);
    selection_ = TileCover(edit_.map).wholeTiles(selection_);
    showOutline(selection_);
    takeOutcome(o);
}

void FrmEDMain::pasteClipboard()
{
    const stagetext::BlockResult read = stagetext::parseBlock(QGuiApplication::clipboard()->text().toUtf8());
    // Clipboard text that does not parse beeps and shows the parser's reason, leaving any current
    // float as it was.
    if (!read.ok()) {
        platform::dialogs().beep();
        showToolStatus(texts::notABlock(read.fault.japanese));
        return;
    }
    // Recorded before the block floats, so a brush stroke still held becomes a step of its own.
    recordChange();
    floating_ = read.block;
    selection_ = {};
    gesture_ = false;
    showOutline({});
    // The block appears at the last cell the pointer was over.
    moveFloating(pointerCell_);
    showToolStatus();
}

void FrmEDMain::moveFloating(Cell c)
{
    if (floating_.empty())
        return;
    floatingAt_ = placeInField(c, floating_.width(), floating_.height());
    // The corners are inclusive: a block 3 wide placed at x 5 covers columns 5 to 7.
    const CellRect r{floatingAt_.x, floatingAt_.y, floatingAt_.x + floating_.width() - 1,
                     floatingAt_.y + floating_.height() - 1};
    // The picture is rendered again only when the view is hidden or its size changed. Plain moves
    // reuse the pixmap.
    if (floatingView->isHidden() || floatingView->size() != QSize(r.width(), r.height()) * CellPixels) {
        floatingView->setPixmap(QPixmap::fromImage(blockPicture(floating_, sheets_)));
        floatingView->resize(r.width() * CellPixels, r.height() * CellPixels);
    }
    floatingView->move(CellPixels * r.x0, CellPixels * r.y0);
    floatingView->show();
    floatingView->raise();
    showOutline(r);
}

// A refused landing keeps the block floating so it can be moved and tried again. A successful one
// drops the float before applying the change.
void FrmEDMain::landFloating()
{
    const ToolOutcome o = pasteBlock(edit_, floating_, floatingAt_);
    if (o.refused) {
        platform::dialogs().beep();
        showToolStatus(o.note);
        return;
    }
    dropFloating();
    takeOutcome(o);
}

void FrmEDMain::dropFloating()
{
    floating_ = {};
    floatingView->hide();
    showOutline({});
    showToolStatus();
}

void FrmEDMain::turnFloating(Turn turn)
{
    const stagetext::Block turned = turnBlock(floating_, turn);
    // A turn that would not fit the field is refused, and the block keeps its old shape.
    if (turned.width() > Columns || turned.height() > Rows) {
        platform::dialogs().beep();
        showToolStatus(texts::TurnTooLarge);
        return;
    }
    floating_ = turned;
    // Hiding the view forces moveFloating to render the picture again, even when a mirror leaves
    // the size unchanged.
    floatingView->hide(); // drawn afresh
    moveFloating(floatingAt_);
    showToolStatus();
}

} // namespace editor
