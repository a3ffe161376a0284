// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindow.h"

#include "besidewindow.h"
#include "edittexts.h"
#include "stageoverview.h"
#include "editorhelp.h"
#include "outlineshape.h"
#include "palette.h"
#include "palettelist.h"
#include "savecheck.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/core/paths.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"
#include "stagefiles/stagemodel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QCoreApplication>

namespace editor {

namespace {

// Background colour of the count and total labels beside the gauges.
const QColor labelGrey(0xc0, 0xc0, 0xc0);

// Formats a cell as "x,y", so cell (3,12) reads "3,12"; both the pointer label and the start label
// use it.
QString cellText(int x, int y)
{
    return QStringLiteral("%1,%2").arg(x).arg(y);
}

// Makes a horizontally centred label in the parent's font and gives it a sunken one-pixel panel
// frame.
QLabel* boxedLabel(QWidget* parent, const QString& text, const QRect& rect, const QColor& fore, const QColor& back)
{
    QLabel* l = platform::makeLabel(parent, text, rect, parent->font(), fore, back, Qt::AlignHCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    return l;
}

// Starts at 10×17 and lets adjustSize fit the text, then keeps the height at least 17 so plain
// captions line up with the 17-pixel boxed labels and gauges.
QLabel* plainLabel(QWidget* parent, const QString& text, QPoint at)
{
    QLabel* l = platform::makeLabel(parent, text, QRect(at, QSize(10, 17)), parent->font(), Qt::black);
    l->adjustSize();
    l->resize(l->width(), std::max(17, l->height()));
    return l;
}

// Lists with rows one text line high, as many as their height holds, no sideways scrolling.
void compactRows(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    list->setLineWidth(1);
    const int height = 13;
    // Only rows already present get the 13-pixel size hint, so this must run after the list is
    // filled, as both callers do.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(list->width() - 4, height));
}

// Makes a push button at a fixed geometry with the given font; the window lays out every control
// by absolute coordinates.
QPushButton* button(QWidget* parent, const QString& text, const QRect& rect, const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(rect);
    b->setFont(font);
    return b;
}

// Builds the notice shown after a load: a header naming the stage, one line per adjusted kind
// giving its name, the stored count and the count the gauge shows, then a closing line, all joined
// by carriage returns.
QString countNotes(int stage, const std::vector<CountAdjustment>& adjusted)
{
    QString text = QCoreApplication::translate("Editor", "ステージ%1の妖怪の数に、ゲージ（０～１００）で表せない値がありました。").arg(stage);
    for (const CountAdjustment& a : adjusted)
        text += QCoreApplication::translate("Editor", "\r%1：%2 → %3").arg(stagefiles::kindName(a.kind)).arg(a.stored).arg(a.shown);
    text += QCoreApplication::translate("Editor", "\rゲージの値で表示しています。セーブするとこの数で書き込まれます。");
    return text;
}

} // namespace

// A fixed-size top-level window with title, system menu, minimise and close buttons but no
// maximise; pm_ is the 479×367 surface that the field view draws from.
EditorWindow::EditorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      sheets_(EditorSheets::load()),
      pm_(479, 367)
{
    setWindowTitle(texts::Caption);
    // Matches the absolute layout below; the enemy frame, for example, ends at 496+209 = 705
    // across and 288+161 = 449 down.
    setFixedSize(707, 452);
    setMouseTracking(true); // for the field's edge pixels, see mouseMoveEvent
    setFont(platform::makeFont(platform::font::PGothic, 9.75));
    // The field, lists and buttons come first, then the gauges, then the tool controls.
    buildControls();
    buildGauges();
    buildToolControls();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildControls()
{
    // Opaque black in ARGB; clearing fills the surface with it before the view shows anything.
    pm_.setBackColor(0xff000000);
    pm_.clear();
    fieldView = new platform::SurfaceWidget(pm_, this);
    fieldView->setObjectName(QStringLiteral("fieldView"));
    fieldView->move(8, 8);
    // All three mouse phases on the field are routed to the window's handlers, which share the
    // gesture state.
    fieldView->onMouseDown = [this](const platform::MouseInput& in) { mouseDown(in); };
    fieldView->onMouseMove = [this](const platform::MouseInput& in) { mouseMove(in); };
    fieldView->onMouseUp = [this](const platform::MouseInput& in) { mouseUp(in); };
    // Yellow one-pixel outline of the cell under the pointer; chooseTile widens it to two cells
    // for big tiles.
    cursorSquare = new OutlineShape(fieldView, QColor(255, 255, 0), 1);
    cursorSquare->setGeometry(0, 0, CellPixels, CellPixels);
    // Red two-pixel outline covering a 2×2 block, shown only when a save check names a faulty
    // grave.
    graveMarker = new OutlineShape(fieldView, QColor(255, 0, 0), 2);
    graveMarker->setGeometry(0, 0, 2 * CellPixels, 2 * CellPixels);
    graveMarker->hide();

    // pointerLabel shows the cell under the pointer; startLabel further along shows the hero's
    // start cell.
    pointerLabel = boxedLabel(this, QString(), QRect(8, 376, 65, 17), Qt::white, Qt::black);
    plainLabel(this, QCoreApplication::translate("Editor", "右ｸﾘｯｸでｸﾛﾈﾑの初期位置決定"), {184, 376});
    startLabel = boxedLabel(this, QStringLiteral("0,0"), QRect(376, 376, 49, 17), Qt::black, QColor());

    plainLabel(this, QStringLiteral("TILE"), {496, 8});
    tileList = new PaletteList(this);
    tileList->setGeometry(496, 24, 65, 134);
    for (int row = 0; row < PaletteRowCount; ++row)
        tileList->addItem(paletteCaption(row));
    compactRows(tileList);
    // Separator rows are refused: both a blocked click and a row change reach chooseTile, which
    // beeps and falls back to row 0.
    tileList->isBlockedRow = [](int row) { return isSeparator(row); };
    tileList->onBlockedRow = [this](int row) { chooseTile(row); };
    connect(tileList, &QListWidget::currentRowChanged, this, [this](int row) { chooseTile(row); });

    plainLabel(this, QStringLiteral("STAGE"), {568, 8});
    stageList = new QListWidget(this);
    stageList->setGeometry(568, 24, 57, 238);
    // Stages are numbered from 1 while rows count from 0, so code elsewhere turns a row into a
    // stage with row + 1.
    for (int stage = 1; stage <= stagefiles::StageCount; ++stage)
        stageList->addItem(QString::number(stage));
    compactRows(stageList);
    // A new row only reads the files when the auto-load box is ticked; see stageChosen.
    connect(stageList, &QListWidget::currentRowChanged, this, [this] { stageChosen(); });

    const QFont large = platform::makeFont(platform::font::PGothic, 11.25);
    //: Editor buttons: tall narrow buttons 57 pixels wide.
    loadButton = button(this, QCoreApplication::translate("Editor", "ロード"), QRect(632, 24, 57, 129), large);
    saveButton = button(this, QCoreApplication::translate("Editor", "セーブ"), QRect(632, 152, 57, 113), large);
    connect(loadButton, &QPushButton::clicked, this, [this] { askLoad(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });

    autoLoadBox = new QCheckBox(QCoreApplication::translate("Editor", "ｸﾘｯｸで即ﾛｰﾄﾞする"), this);
    autoLoadBox->setGeometry(576, 264, 121, 17);

    const QFont normal = font();
    //: Editor buttons along the bottom, 65 to 81 pixels wide.
    leaveButton = button(this, QCoreApplication::translate("Editor", "終了"), QRect(8, 408, 65, 33), normal);
    helpButton = button(this, QCoreApplication::translate("Editor", "ヘルプ"), QRect(88, 408, 81, 33), normal);
    overviewButton = button(this, QCoreApplication::translate("Editor", "マップリスト"), QRect(184, 408, 81, 33), normal);
    clearButton = button(this, QCoreApplication::translate("Editor", "全消去"), QRect(264, 408, 65, 33), normal);
    // Leaving goes through close(), so closeEvent's confirmations apply.
    connect(leaveButton, &QPushButton::clicked, this, [this] { close(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(overviewButton, &QPushButton::clicked, this, [this] { showOverview(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearField(); });

    // In the free space right of the buttons, so no control of the window moves.
    unsavedLabel = platform::makeLabel(this, texts::Unsaved, QRect(336, 416, 152, 17), font(), QColor(192, 0, 0));
    unsavedLabel->hide();
}

void EditorWindow::buildGauges()
{
    enemyFrame = new QGroupBox(QCoreApplication::translate("Editor", "妖怪の数"), this);
    enemyFrame->setGeometry(496, 288, 209, 161);
    // The names take the classic 49 pixels; a longer name (the romanised ones in English) widens its column
    // and the gauges give up the room, so no name runs into its count.
    int nameWidth = 49;
    // Only names wider than 49 pixels widen the column. If the widest name is 60 pixels, nameWidth
    // becomes 70 and shift 21, so the count sits at 77 and the gauge at 109 with width 84, still
    // ending at 193.
    for (int k = 0; k < KindCount; ++k)
        if (const int need = QFontMetrics(font()).horizontalAdvance(stagefiles::kindName(k)); need > 49)
            nameWidth = std::max(nameWidth, need + 10);
    const int shift = nameWidth - 49;
    for (int k = 0; k < KindCount; ++k) {
        const int y = 16 + 16 * k;
        kindLabels[k] = platform::makeLabel(enemyFrame, stagefiles::kindName(k), QRect(8, y, nameWidth, 17), font(), Qt::black,
                                        QColor(), Qt::AlignHCenter);
        countLabels[k] = platform::makeLabel(enemyFrame, QStringLiteral("0"), QRect(56 + shift, y, 25, 17), font(), Qt::black,
                                       labelGrey, Qt::AlignLeft);
        countGauges[k] = new QScrollBar(Qt::Horizontal, enemyFrame);
        countGauges[k]->setGeometry(88 + shift, y, 105 - shift, 17);
        // Gauge positions are the counts themselves, from 0 to MaxCount.
        countGauges[k]->setRange(0, MaxCount);
        countGauges[k]->setSingleStep(1);
        countGauges[k]->setPageStep(5);
        // A dragged thumb counts once, when it is let go.
        countGauges[k]->setTracking(false);
        // k is captured by value, so each gauge reports its own kind.
        connect(countGauges[k], &QScrollBar::valueChanged, this, [this, k](int v) { gaugeChanged(k, v); });
    }
    plainLabel(enemyFrame, QCoreApplication::translate("Editor", "合計"), {8, 136});
    totalLabel = platform::makeLabel(enemyFrame, QStringLiteral("0"), QRect(56 + shift, 136, 33, 17), font(), Qt::black, labelGrey,
                                Qt::AlignLeft);
}

// Resets the window to a blank stage. Unticking auto-load first keeps stageChosen, called below,
// from reading stage 1 from disk. The gauges are zeroed with signals blocked so gaugeChanged
// neither writes counts nor records steps.
void EditorWindow::load()
{
    edit_.reset();
    autoLoadBox->setChecked(false);
    for (int k = 0; k < KindCount; ++k) {
        const QSignalBlocker quiet(countGauges[k]);
        countGauges[k]->setValue(0);
        countLabels[k]->setText(QStringLiteral("0"));
    }
    totalLabel->setText(QStringLiteral("0"));
    stageList->setCurrentRow(0);
    stageChosen();
    pm_.clear();
    // Clearing wipes the hero too, so it is drawn again at the reset start cell.
    drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    pm_.refresh();
    pointerLabel->clear(); // no cell until the pointer comes over the field
    startLabel->setText(cellText(0, 0));
    graveMarker->hide();
    cursorSquare->move(0, 0);
    tileList->setCurrentRow(0);
    chooseTile(0);
    // The blank stage becomes the undo base and the state that counts as unmodified.
    history_.reset(edit_.snapshot());
    hiddenForTestPlay_.clear();
    floating_ = {};
    floatingView->hide();
    setTool(ToolKind::Brush);
    showModified();
}

// ---- the field ----

void EditorWindow::mouseMove(const platform::MouseInput& in)
{
    // The label and cursor square follow the raw cell, even off the field's edge, while every edit
    // uses the clamped cell.
    const Cell c{pixelToCell(in.x), pixelToCell(in.y)};
    pointerLabel->setText(cellText(c.x, c.y));
    cursorSquare->move(CellPixels * c.x, CellPixels * c.y);
    pointerCell_ = clampToField(c);
    // Checked in priority order: a moving selection, a floating piece following the pointer, a
    // dropped gesture, a non-brush tool's drag, and last a left-button brush stroke.
    if (moving_)
        moveFloating({pointerCell_.x - moveGrip_.x, pointerCell_.y - moveGrip_.y});
    else if (!floating_.empty())
        moveFloating(pointerCell_);
    else if (cancelled_)
        return; // until the button that began the dropped gesture is let go
    else if (tool_ != ToolKind::Brush)
        toolDrag(pointerCell_);
    else if (in.buttons == Qt::LeftButton && stroke_)
        pressAt(Qt::LeftButton, c);
}

void EditorWindow::mouseDown(const platform::MouseInput& in)
{
    const Cell c{pixelToCell(in.x), pixelToCell(in.y)};
    // The dropped gesture ends once no button other than the one just pressed is held.
    if (cancelled_ && !(in.buttons & ~Qt::MouseButtons(in.button)))
        cancelled_ = false; // its release never came (the pointer was let go elsewhere)
    // A second button during a gesture drops the gesture; it neither lands it nor moves the hero.
    if (gestureUnderway() || cancelled_) {
        if (in.button == Qt::RightButton)
            cancelGesture();
        return;
    }
    // A left click picks the tile under the pointer when picking is armed or Control was held, but
    // not while a piece floats.
    if (in.button == Qt::LeftButton && floating_.empty() && (pickArmed_ || pressModifiers_.testFlag(Qt::ControlModifier))) {
        armPick(false);
        pickTile(clampToField(c));
    } else if (in.button != Qt::RightButton && !floating_.empty()) {
        moveFloating(clampToField(c));
        landFloating();
    } else if (in.button == Qt::LeftButton && tool_ == ToolKind::Select && selection_.contains(clampToField(c).x, clampToField(c).y)) {
        liftSelection(clampToField(c));
    } else if (in.button != Qt::RightButton && tool_ != ToolKind::Brush) {
        // The grave marker is cleared by any edit, as it is in pressAt.
        graveMarker->hide();
        toolPress(clampToField(c));
    } else {
        // Only a left press starts a stroke that mouseMove continues; a right press sets the start
        // once.
        stroke_ = in.button == Qt::LeftButton;
        pressAt(in.button, c);
    }
}

void EditorWindow::mouseUp(const platform::MouseInput& in)
{
    // Only the button that began the gesture ends it.
    if ((gestureUnderway() || cancelled_) && in.buttons & Qt::LeftButton)
        return;
    // Reached once the left button is up or no gesture is held, which clears the stroke and
    // dropped-gesture state.
    cancelled_ = false;
    stroke_ = false;
    if (moving_) {
        // A moved selection lands here and returns without the brush stroke's recordChange below.
        landMovedSelection();
        return;
    }
    toolRelease();
    // A brush stroke, from press to release, is one undo step.
    recordChange();
}

// The right button moves the hero's start and any other button paints; both take the clamped cell.
void EditorWindow::pressAt(Qt::MouseButton button, Cell cell)
{
    graveMarker->hide();
    const Cell c = clampToField(cell);
    if (button == Qt::RightButton)
        setStartCell(c);
    else
        paintCell(c);
}

void EditorWindow::setStartCell(Cell c)
{
    // A refused cell only beeps and leaves the start, label and history unchanged.
    if (!StageEdit::canStartAt(c)) {
        platform::dialogs().beep();
        return;
    }
    // The hero covers 2×2 cells. Moving it from (3,4) to (10,4) repaints the union of both blocks,
    // from x 3·CellPixels to 12·CellPixels.
    const QRect old(CellPixels * edit_.StartX, CellPixels * edit_.StartY, 2 * CellPixels, 2 * CellPixels);
    eraseHero(pm_, edit_.StartX, edit_.StartY);
    edit_.setStart(c);
    drawHero(pm_, sheets_, c.x, c.y);
    startLabel->setText(cellText(c.x, c.y));
    showRegion(old.united(QRect(CellPixels * c.x, CellPixels * c.y, 2 * CellPixels, 2 * CellPixels)));
    // Each accepted start move is an undo step of its own.
    recordChange();
}

void EditorWindow::paintCell(Cell c)
{
    const int row = tileList->currentRow();
    if (!StageEdit::canPaint(row, c)) {
        platform::dialogs().beep();
        return;
    }
    // The surface and the stage model are updated together. No step is recorded here; mouseUp
    // records the whole stroke.
    drawPaint(pm_, sheets_, row, c);
    edit_.paint(row, c);
    // Big tiles cover 2×2 cells, so their repaint area doubles.
    const int side = isBigTile(row) ? 2 * CellPixels : CellPixels;
    showRegion(QRect(CellPixels * c.x, CellPixels * c.y, side, side));
}

void EditorWindow::showRegion(const QRect& r)
{
    // Only the changed cells are repainted, so a drag keeps up with the pointer.
    if (fieldView->isVisible())
        fieldView->repaint(r);
}

// ---- palette, stage list, gauges ----

void EditorWindow::chooseTile(int row)
{
    // A separator row beeps and falls back to row 0, both in the list and for the cursor size.
    if (isSeparator(row)) {
        platform::dialogs().beep();
        tileList->setCurrentRow(0);
        chooseTile(0);
        return;
    }
    // The cursor square takes the painted tile's size: two cells wide for big tiles, one
    // otherwise.
    const int side = isBigTile(row) ? 2 * CellPixels : CellPixels;
    cursorSquare->resize(side, side);
}

void EditorWindow::stageChosen()
{
    if (autoLoadBox->isChecked())
        LoadMap();
}

// Returns -1 when no stage is selected; askLoad and LoadMap test for this.
int EditorWindow::selectedStageRow() const
{
    const QList<QListWidgetItem*> selected = stageList->selectedItems();
    return selected.isEmpty() ? -1 : stageList->row(selected.first());
}

// Since the gauges do not track, a drag arrives here once, on release. While applying_ is set,
// values are taken in without recording a step.
void EditorWindow::gaugeChanged(int kind, int value)
{
    edit_.counts[size_t(kind)] = value;
    countLabels[kind]->setText(QString::number(value));
    totalLabel->setText(QString::number(edit_.total()));
    if (!applying_)
        recordChange();
}

// ---- save, load, clear ----

void EditorWindow::save()
{
    // The stage is checked before anything is asked, so a refused stage never reaches the
    // confirmation or the files.
    const int row = selectedStageRow();
    const SaveCheck check = checkForSave(edit_, row);
    if (!check.passed()) {
        showRefusal(check, check.text);
        return;
    }
    const int stage = row + 1;
    if (platform::dialogs().message(texts::saveQuestion(stage), QString(), true) == platform::Answer::Cancel)
        return;
    QString why;
    // Writes the map record and the roster record for the stage; on failure the reason comes back
    // in why, and the stage stays marked modified.
    if (!stagefiles::saveStage(platform::dataFile(stagefiles::MapFileName),
                               platform::dataFile(stagefiles::RosterFileName), stage, edit_.mapRecord(),
                               edit_.rosterRecord(), &why)) {
        platform::dialogs().message(texts::writeFailed(why), texts::EditorTitle, false);
        return;
    }
    // Only a successful write marks the current state as stored.
    history_.markStored();
    showModified();
}

void EditorWindow::showRefusal(const SaveCheck& check, const QString& text)
{
    // For a faulty grave the red marker is moved to the reported cell and raised above the field
    // before the message shows.
    if (check.rule == SaveRule::FaultyGrave) {
        graveMarker->move(CellPixels * check.grave.x, CellPixels * check.grave.y);
        graveMarker->show();
        graveMarker->raise();
    }
    platform::dialogs().message(text, check.title, false);
}

void EditorWindow::askLoad()
{
    const int row = selectedStageRow();
    // The button needs a selected stage; LoadMap also returns silently on -1, which covers the
    // auto-load path.
    if (row < 0) {
        platform::dialogs().beep();
        return;
    }
    if (platform::dialogs().message(texts::loadQuestion(row + 1), QString(), true) == platform::Answer::Cancel)
        return;
    LoadMap();
}

void EditorWindow::LoadMap()
{
    const int row = selectedStageRow();
    if (row < 0)
        return;
    const int stage = row + 1;
    const stagefiles::MapRecord map = stagefiles::readMap(platform::dataFile(stagefiles::MapFileName), stage);
    const stagefiles::RosterRecord roster =
        stagefiles::readRoster(platform::dataFile(stagefiles::RosterFileName), stage);
    // Recording before and after the load makes the load one undo step, separate from any open
    // stroke.
    recordChange(); // a stroke still open is a step of its own
    const std::vector<CountAdjustment> adjusted = edit_.load(map, roster);
    showStage();
    recordChange();
    // The stage now is what the files hold, unless a count had to be brought into the gauges' range.
    if (adjusted.empty())
        history_.markStored();
    showModified();
    if (!adjusted.empty())
        platform::dialogs().message(countNotes(stage, adjusted), texts::EditorTitle, false);
}

void EditorWindow::clearField()
{
    if (platform::dialogs().message(texts::ClearQuestion, texts::ClearTitle, true) == platform::Answer::Cancel)
        return;
    // Same pattern as LoadMap: the clear is one undo step. The hero is redrawn because clearing
    // the surface wipes it.
    recordChange();
    pm_.clear();
    drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    edit_.clearField();
    pm_.refresh();
    recordChange();
}

// ---- the other windows, leaving ----

void EditorWindow::showHelp()
{
    showHelpPage(false);
}

void EditorWindow::showHelpPage(bool keysPage)
{
    // Made on first use and kept; later calls reuse the same window and page choice.
    if (!help_) {
        help_ = std::make_unique<EditorHelpWindow>();
        keepInFront(*help_);
    }
    help_->showKeysPage(keysPage);
    // Positioned only when it is hidden, so a window the user has moved stays where it is while it
    // is open.
    if (!help_->isVisible()) {
        help_->move(frameGeometry().left() + 40, frameGeometry().top() + 60);
        platform::keepOnScreen(help_.get(), this);
        help_->show();
    }
    help_->raise();
    help_->activateWindow();
}

void EditorWindow::showOverview()
{
    if (!overview_) {
        overview_ = std::make_unique<StageOverview>();
        keepInFront(*overview_);
    }
    if (!overview_->isVisible()) {
        // The stage files are reread each time the overview opens, not while it stays open.
        overview_->load();
        placeBeside(*overview_);
        overview_->show();
        placeBeside(*overview_); // again with its real frame, now the window system has drawn one
    }
    overview_->raise();
    overview_->activateWindow();
}

// winId forces native windows, so windowHandle() is non-null for both before the transient parent
// is set.
void EditorWindow::keepInFront(QWidget& other)
{
    // A window the window system keeps above the editor, yet not the editor's child: it may stay open when
    // the editor closes and is not deleted with it.
    winId();
    other.winId();
    other.windowHandle()->setTransientParent(windowHandle());
}

void EditorWindow::placeBeside(QWidget& other) const
{
    // The screen that shows the editor; the other window's frame is guessed from the editor's until shown.
    const QScreen* shown = QGuiApplication::screenAt(frameGeometry().center());
    if (!shown)
        shown = screen();
    // A hidden window's frame is estimated by adding the editor's frame margins. An editor framed
    // at 715×483 around 707×452 adds 8×31.
    const QSize frame = other.isVisible() ? other.frameGeometry().size()
                                          : other.size() + (frameGeometry().size() - size());
    const QPoint at = besideOnScreen(frameGeometry(), frame, shown->availableGeometry());
    // move() places the frame's top-left corner.
    if (at != other.frameGeometry().topLeft())
        other.move(at);
}

void EditorWindow::closeEvent(QCloseEvent* e)
{
    // An open stroke is recorded first so modified() sees it.
    recordChange();
    // Unsaved changes ask once; then leaving itself is confirmed. Cancelling either keeps the
    // editor open.
    if (modified()
        && platform::dialogs().message(texts::UnsavedNote, texts::EditorTitle, true) == platform::Answer::Cancel) {
        e->ignore();
        return;
    }
    if (platform::dialogs().message(texts::LeaveQuestion, texts::EditorTitle, true) == platform::Answer::Cancel) {
        e->ignore();
        return;
    }
    e->accept();
    // The overview shows this editor's stage files; it goes with the editor.
    if (overview_)
        overview_->close();
    // The help window is left open; only the overview closes, and the title screen returns.
    screens::showTitle();
}

} // namespace editor
