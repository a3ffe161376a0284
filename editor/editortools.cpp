// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools in the editor window: choosing them, their gestures on the field, the selection and
// the clipboard, and the status line that names the tool and tells why a gesture was adjusted or refused.
#include "editorwindow.h"

#include "edittexts.h"
#include "outlineshape.h"
#include "palette.h"
#include "previewlayer.h"
#include "toolbar.h"

#include "platform/core/dialogs.h"
#include "platform/media/keys.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QFontMetrics>
#include <QPixmap>
#include <QScrollBar>

namespace editor {

namespace {

constexpr ToolKind toolOrder[] = {ToolKind::Brush, ToolKind::Select, ToolKind::Fill,
                                  ToolKind::Line,  ToolKind::Box,    ToolKind::HollowBox};

ToolKind nextTool(ToolKind t, int step)
{
    const int n = int(std::size(toolOrder));
    int i = 0;
    while (i < n && toolOrder[i] != t)
        ++i;
    return toolOrder[((i + step) % n + n) % n];
}

// The palette row step rows on from row, past the separators, round at the ends.
int nextTileRow(int row, int step)
{
    for (int i = 0; i < PaletteRowCount; ++i) {
        row = ((row + step) % PaletteRowCount + PaletteRowCount) % PaletteRowCount;
        if (!isSeparator(row))
            return row;
    }
    return 0;
}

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

constexpr int DeleteKey = 46;

// The picture of a block as the field would show it after painting.
QImage blockPicture(const stagetext::Block& b, const EditorSheets& sheets)
{
    platform::Surface s(b.width() * CellPixels, b.height() * CellPixels);
    s.setBackColor(0xff000000);
    s.clear();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (!stagetext::isBigTileCode(b.at(x, y)))
                drawPaint(s, sheets, b.at(x, y), {x, y});
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (stagetext::isBigTileCode(b.at(x, y)))
                drawPaint(s, sheets, b.at(x, y), {x, y});
    return s.image();
}

// Redraws the cells that differ between before and after as a load draws them, then every 2 x 2 tile
// touching one and the hero on top. False when nothing differs.
bool drawChangedCells(platform::Surface& pm, const EditorSheets& sheets, const EdMap& before, const StageEdit& after)
{
    std::array<std::array<bool, Rows>, Columns> changed{};
    bool any = false, hero = false;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (before.at(x, y) != after.map.at(x, y)) {
                changed[size_t(x)][size_t(y)] = any = true;
                pm.fillRect(CellPixels * x, CellPixels * y, CellPixels, CellPixels, 0xff000000);
                // Path stays the plain ground, as a loaded, cleared or undone field shows it.
                const int code = after.map.at(x, y);
                if (code != 0 && !stagetext::isBigTileCode(code))
                    drawPaint(pm, sheets, code, {x, y});
                hero |= x >= after.StartX && x <= after.StartX + 1 && y >= after.StartY && y <= after.StartY + 1;
            }
    if (!any)
        return false;
    const auto touches = [&](int x, int y) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                if (x + i < Columns && y + j < Rows && changed[size_t(x + i)][size_t(y + j)])
                    return true;
        return false;
    };
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (stagetext::isBigTileCode(after.map.at(x, y)) && touches(x, y))
                drawPaint(pm, sheets, after.map.at(x, y), {x, y});
    if (hero)
        drawHero(pm, sheets, after.StartX, after.StartY);
    return true;
}

} // namespace

void EditorWindow::buildToolControls()
{
    // In the free strip between the field's labels and the buttons; no specified control moves.
    toolLabel = platform::makeLabel(this, QString(), QRect(8, 394, 480, 14), platform::makeFont(platform::font::PGothic, 9),
                                    Qt::black);
    floatingView = new QLabel(fieldView);
    floatingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    floatingView->hide();
    selectionShape = new OutlineShape(fieldView, QColor(0, 255, 255), 1);
    selectionShape->hide();
    preview = new PreviewLayer(fieldView);
    preview->setGeometry(fieldView->rect());
    grid = new GridLayer(fieldView);
    grid->setGeometry(fieldView->rect());
    // In the free space under the tile list, beside the stage list: no specified control moves.
    toolBar = new ToolBar(this, 2, 30);
    toolBar->move(496, 161);
    toolBar->onTool = [this](ToolKind t) { setTool(t); };
    toolBar->onPick = [this] { armPick(!pickArmed_); };
    toolBar->onGrid = [this] { toggleGrid(); };
    // Tool keys reach the editor from its lists and gauges too: the lists' type-ahead has no use for them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && watched == fieldView)
        pressModifiers_ = static_cast<QMouseEvent*>(e)->modifiers();
    if (e->type() == QEvent::KeyPress) {
        const platform::KeyInput k = platform::keyDown(static_cast<QKeyEvent*>(e));
        using namespace platform::key;
        // A gauge keeps every arrow and the stage list its up and down; the rest choose tools and tiles (in
        // the tile list too, whose own up and down would stop at a separator row).
        const bool arrow = k.code >= Left && k.code <= Down;
        const bool upDown = k.code == Up || k.code == Down;
        const bool inStageList = watched == stageList || watched == stageList->viewport();
        const bool inTileList = watched == tileList || watched == tileList->viewport();
        // The tile list steps as it always did (onto a separator: a beep and back to path), but round its
        // ends, so that the grave at its foot can be reached with a pad's directions.
        const int row = tileList->currentRow();
        const bool roundTheEnd = (k.code == Up && row == 0) || (k.code == Down && row == PaletteRowCount - 1);
        const bool ownsArrow = qobject_cast<QScrollBar*>(watched) || (upDown && inStageList)
                               || (upDown && inTileList && !roundTheEnd);
        if (arrow && ownsArrow)
            return QWidget::eventFilter(watched, e);
        if (toolKey(k.code, k.shift))
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

bool EditorWindow::toolKey(int code, int shift)
{
    using namespace platform::key;
    const bool plain = shift == 0, ctrl = shift == 2;
    if (code == Esc && cancelGesture())
        return true;
    if (gestureUnderway())
        return false; // a tool changed mid-gesture would leave it half done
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
    else if (plain && code == 'I')
        pickTile(pointerCell_);
    else if (plain && code == 'G')
        toggleGrid();
    else if (plain && code == 'T')
        stampClipboard();
    else if (plain && ((code >= '0' && code <= '9') || (code >= Pad0 && code <= Pad0 + 9))) {
        const int row = code >= Pad0 ? code - Pad0 : code - '0';
        if (isSeparator(row))
            platform::dialogs().beep();
        else
            chooseTileRow(row);
    } else if (plain && (code == Up || code == Down))
        chooseTileRow(nextTileRow(tileList->currentRow(), code == Down ? 1 : -1));
    else if (plain && (code == Left || code == Right))
        setTool(nextTool(tool_, code == Right ? 1 : -1));
    else
        return false;
    return true;
}

void EditorWindow::chooseTileRow(int row)
{
    tileList->setCurrentRow(row);
    showToolStatus(paletteCaption(row));
}

void EditorWindow::pickTile(Cell c)
{
    if (!edit_.map.inField(c.x, c.y))
        return;
    int code = edit_.map.at(c.x, c.y);
    // A cell of a 2 x 2 tile picks the tile, whichever of its cells the pointer is on.
    const TileCover cover(edit_.map);
    for (Cell a : cover.anchors())
        if (c.x >= a.x && c.x <= a.x + 1 && c.y >= a.y && c.y <= a.y + 1)
            code = edit_.map.at(a.x, a.y);
    if (isSeparator(code)) {
        platform::dialogs().beep();
        return;
    }
    tileList->setCurrentRow(code);
    showToolStatus(texts::picked(paletteCaption(code)));
}

void EditorWindow::armPick(bool on)
{
    pickArmed_ = on;
    toolBar->showPickArmed(on);
    fieldView->setCursor(on ? buttonCursor(BarButton::Pick) : toolCursor(tool_));
    showToolStatus(on ? texts::ToolPick.text() : QString());
}

void EditorWindow::toggleGrid()
{
    grid->setVisible(grid->isHidden());
    if (grid->isVisible())
        grid->raise();
    toolBar->showGrid(grid->isVisible());
}

void EditorWindow::stampClipboard()
{
    pasteClipboard();
    stamp_ = !floating_.empty();
    showToolStatus();
}

void EditorWindow::setTool(ToolKind tool)
{
    recordChange(); // a brush stroke still held is a step of its own
    tool_ = tool;
    gesture_ = false;
    preview->clearCells();
    toolBar->showTool(tool);
    armPick(false);
    if (tool != ToolKind::Select) {
        selection_ = {};
        showOutline({});
    }
    showToolStatus();
}

void EditorWindow::showToolStatus(const QString& note)
{
    QString text = !floating_.empty() ? (stamp_ ? texts::Stamping : texts::Floating)
                                      : QCoreApplication::translate("Editor", "ツール：%1").arg(toolName(tool_));
    if (!note.isEmpty())
        //: The tool line: %1 the tool or the paste hint, %2 why a gesture was adjusted or refused.
        text = QCoreApplication::translate("Editor", "%1　%2").arg(text, note);
    // A note too long to share the line goes on it alone; a long one steps down a pixel or three rather
    // than run off the line, and is cut short only past that. The whole of it is the line's tooltip.
    toolLabel->setToolTip(text);
    const QFont base = platform::makeFont(platform::font::PGothic, 9);
    const int room = toolLabel->contentsRect().width();
    if (!note.isEmpty() && QFontMetrics(base).horizontalAdvance(text) > room)
        text = note;
    platform::setTextFitting(toolLabel, text, base, 9);
    const QFontMetrics metrics(toolLabel->font());
    if (metrics.horizontalAdvance(text) > room)
        toolLabel->setText(metrics.elidedText(text, Qt::ElideRight, room));
}

void EditorWindow::showOutline(const CellRect& r)
{
    if (r.empty()) {
        selectionShape->hide();
        return;
    }
    selectionShape->setGeometry(CellPixels * r.x0, CellPixels * r.y0, CellPixels * r.width(), CellPixels * r.height());
    selectionShape->show();
    selectionShape->raise();
}

// ---- pointer events the window got for the field ----

bool EditorWindow::passToField(QMouseEvent* e, bool always)
{
    const QPointF at = e->scenePosition() - QPointF(fieldView->mapTo(this, QPoint(0, 0)));
    if (!always && !QRectF(fieldView->rect()).contains(at))
        return false;
    QMouseEvent passed(e->type(), at, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                       e->modifiers());
    QCoreApplication::sendEvent(fieldView, &passed);
    return true;
}

void EditorWindow::mousePressEvent(QMouseEvent* e)
{
    fieldPressPassed_ = passToField(e, false);
    if (!fieldPressPassed_)
        QWidget::mousePressEvent(e);
}

void EditorWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (!passToField(e, fieldPressPassed_))
        QWidget::mouseMoveEvent(e);
}

void EditorWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (!passToField(e, fieldPressPassed_))
        QWidget::mouseReleaseEvent(e);
    fieldPressPassed_ = false;
}

// ---- gestures ----

void EditorWindow::toolPress(Cell c)
{
    gesture_ = true;
    gestureFrom_ = gestureTo_ = c;
    toolDrag(c);
}

ToolOutcome EditorWindow::gestureOutcome() const
{
    const std::unique_ptr<ShapeTool> shape = makeShapeTool(tool_);
    if (!shape)
        return {true, QString(), edit_};
    // A fill acts where the button is let go, so it can be moved to the region wanted while held.
    const Cell from = tool_ == ToolKind::Fill ? gestureTo_ : gestureFrom_;
    return shape->apply(edit_, {tileList->currentRow(), from, gestureTo_});
}

void EditorWindow::toolDrag(Cell c)
{
    if (!gesture_)
        return;
    gestureTo_ = c;
    if (tool_ == ToolKind::Select) {
        showOutline(CellRect::spanning(gestureFrom_, gestureTo_));
        return;
    }
    if (tool_ != ToolKind::Fill)
        showOutline(CellRect::spanning(gestureFrom_, gestureTo_));
    showPreview(gestureOutcome());
}

void EditorWindow::showPreview(const ToolOutcome& o)
{
    if (o.refused) {
        preview->showCells({}, {});
        return;
    }
    const std::vector<Cell> cells = changedCells(edit_.map, o.stage.map);
    platform::Surface after(pm_.width(), pm_.height());
    after.copyFrom(pm_, 0, 0, pm_.width(), pm_.height(), 0, 0);
    drawChangedCells(after, sheets_, edit_.map, o.stage);
    preview->showCells(cells, after.image());
}

void EditorWindow::toolRelease()
{
    if (!gesture_)
        return;
    gesture_ = false;
    preview->clearCells();
    const CellRect asked = CellRect::spanning(gestureFrom_, gestureTo_);
    if (tool_ == ToolKind::Select) {
        selection_ = TileCover(edit_.map).wholeTiles(asked);
        showOutline(selection_);
        showToolStatus(selection_ == asked ? QString() : texts::SelectionGrown);
        return;
    }
    showOutline({});
    takeOutcome(gestureOutcome());
}

bool EditorWindow::cancelGesture()
{
    if (gesture_) {
        gesture_ = false;
        preview->clearCells();
        showOutline(tool_ == ToolKind::Select ? selection_ : CellRect{});
    } else if (moving_) {
        moving_ = false;
        floating_ = {};
        floatingView->hide();
        preview->clearCells();
        applySnapshot(history_.current()); // the selection back where it was lifted from
        showOutline(selection_);
    } else if (stroke_) {
        stroke_ = false;
        // The stroke so far goes: the stage as the last step left it.
        applySnapshot(history_.current());
    } else {
        return false;
    }
    cancelled_ = true;
    showToolStatus(texts::Cancelled);
    return true;
}

void EditorWindow::takeOutcome(const ToolOutcome& o)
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

void EditorWindow::redrawCells(const EdMap& before)
{
    if (drawChangedCells(pm_, sheets_, before, edit_))
        pm_.refresh();
}

// ---- selection and clipboard ----

void EditorWindow::selectAll()
{
    setTool(ToolKind::Select);
    selection_ = CellRect::wholeField();
    showOutline(selection_);
}

void EditorWindow::copySelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    QByteArray text;
    if (selection_ == CellRect::wholeField()) {
        // The whole field goes as a stage text, which another editor imports as a stage.
        const int row = selectedStageRow();
        text = stagetext::writeStage({row >= 0 ? row + 1 : stagefiles::FirstEditStage, edit_.mapRecord(),
                                      edit_.rosterRecord()});
    } else {
        text = stagetext::writeBlock(copyBlock(edit_.map, selection_));
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    showToolStatus();
}

void EditorWindow::cutSelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    selection_ = TileCover(edit_.map).wholeTiles(selection_);
    copySelection();
    deleteSelection();
}

void EditorWindow::deleteSelection()
{
    if (selection_.empty()) {
        platform::dialogs().beep();
        showToolStatus(texts::NoSelection);
        return;
    }
    const ToolOutcome o = clearRect(edit_, selection_);
    selection_ = TileCover(edit_.map).wholeTiles(selection_);
    showOutline(selection_);
    takeOutcome(o);
}

void EditorWindow::pasteClipboard()
{
    const stagetext::BlockResult read = stagetext::parseBlock(QGuiApplication::clipboard()->text().toUtf8());
    if (!read.ok()) {
        platform::dialogs().beep();
        showToolStatus(texts::notABlock(read.fault.japanese));
        return;
    }
    recordChange();
    floating_ = read.block;
    selection_ = {};
    gesture_ = false;
    showOutline({});
    moveFloating(pointerCell_);
    showToolStatus();
}

void EditorWindow::moveFloating(Cell c)
{
    if (floating_.empty())
        return;
    floatingAt_ = placeInField(c, floating_.width(), floating_.height());
    const CellRect r{floatingAt_.x, floatingAt_.y, floatingAt_.x + floating_.width() - 1,
                     floatingAt_.y + floating_.height() - 1};
    if (floatingView->isHidden() || floatingView->size() != QSize(r.width(), r.height()) * CellPixels) {
        floatingView->setPixmap(QPixmap::fromImage(blockPicture(floating_, sheets_)));
        floatingView->resize(r.width() * CellPixels, r.height() * CellPixels);
    }
    floatingView->move(CellPixels * r.x0, CellPixels * r.y0);
    floatingView->show();
    floatingView->raise();
    showOutline(r);
    // The cells the block would change where it lies now, or all of it in red where it may not land.
    const ToolOutcome o = pasteBlock(edit_, floating_, floatingAt_);
    std::vector<Cell> cells;
    if (o.refused) {
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                cells.push_back({x, y});
    } else {
        cells = changedCells(edit_.map, o.stage.map);
    }
    preview->showCells(cells, {}, o.refused);
}

void EditorWindow::landFloating()
{
    const ToolOutcome o = pasteBlock(edit_, floating_, floatingAt_);
    if (o.refused) {
        platform::dialogs().beep();
        showToolStatus(o.note);
        return;
    }
    if (stamp_) {
        takeOutcome(o);
        moveFloating(floatingAt_); // afloat again, over the stage as it now is
        return;
    }
    dropFloating();
    takeOutcome(o);
}

void EditorWindow::dropFloating()
{
    floating_ = {};
    stamp_ = false;
    floatingView->hide();
    preview->clearCells();
    showOutline({});
    showToolStatus();
}

void EditorWindow::turnFloating(Turn turn)
{
    const stagetext::Block turned = turnBlock(floating_, turn);
    if (turned.width() > Columns || turned.height() > Rows) {
        platform::dialogs().beep();
        showToolStatus(texts::TurnTooLarge);
        return;
    }
    floating_ = turned;
    floatingView->hide(); // drawn afresh
    moveFloating(floatingAt_);
    showToolStatus();
}

} // namespace editor

namespace editor {

void EditorWindow::liftSelection(Cell c)
{
    recordChange();
    const stagetext::Block block = copyBlock(edit_.map, selection_);
    const ToolOutcome cleared = clearRect(edit_, selection_);
    const EdMap before = edit_.map;
    edit_ = cleared.stage;
    redrawCells(before);
    floating_ = block;
    moving_ = true;
    moveGrip_ = {c.x - selection_.x0, c.y - selection_.y0};
    floatingView->hide(); // drawn afresh
    moveFloating({c.x - moveGrip_.x, c.y - moveGrip_.y});
}

void EditorWindow::landMovedSelection()
{
    moving_ = false;
    const ToolOutcome o = pasteBlock(edit_, floating_, floatingAt_);
    const CellRect moved{floatingAt_.x, floatingAt_.y, floatingAt_.x + floating_.width() - 1,
                         floatingAt_.y + floating_.height() - 1};
    floating_ = {};
    floatingView->hide();
    preview->clearCells();
    if (o.refused) {
        platform::dialogs().beep();
        applySnapshot(history_.current()); // put back where it was
        showOutline(selection_);
        showToolStatus(o.note);
        return;
    }
    selection_ = moved;
    showOutline(selection_);
    takeOutcome(o); // lifting and landing: one step
}

} // namespace editor
