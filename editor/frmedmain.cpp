/*
 * The editor window ties mouse input, the palette, the stage list, the gauges and the buttons to
 * one stage held in edit_ and its picture in pm_. A press or drag on the field goes through
 * pressAt: the right button moves the start cell, the left paints the chosen palette row. Each
 * change is drawn into pm_ and written to edit_ together, and recordChange turns it into an undo
 * step in history_. A stroke ends at the mouse release; load, clear and closing record any open
 * stroke first, so it stays a step of its own. load() must run before each show to bring back the
 * opening state.
 */
#include "frmedmain.h"

#include "edittexts.h"
#include "frmedmap.h"
#include "frmhowtoedit.h"
#include "outlineshape.h"
#include "palette.h"
#include "palettelist.h"
#include "savecheck.h"

#include "common/screens.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/surfacewidget.h"
#include "platform/ui.h"
#include "stagefiles/stagemodel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace editor {

namespace {

const QColor labelGrey(0xc0, 0xc0, 0xc0);

// The "x,y" text used by the pointer label and the start-cell label.
QString cellText(int x, int y)
{
    return QStringLiteral("%1,%2").arg(x).arg(y);
}

QLabel* boxedLabel(QWidget* parent, const QString& text, const QRect& rect, const QColor& fore, const QColor& back)
{
    // A label with centred text inside a sunken frame one pixel wide.
    QLabel* l = platform::makeLabel(parent, text, rect, parent->font(), fore, back, Qt::AlignHCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    return l;
}

QLabel* plainLabel(QWidget* parent, const QString& text, QPoint at)
{
    // Starts 10 pixels wide and grows to fit its text; the height stays at least 17 pixels so
    // single-line labels line up with the boxed ones.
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
    // Each row gets a hint 13 pixels high and 4 pixels narrower than the list. Only items that
    // exist now get the hint, so this must run after the items are added.
    const int height = 13;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(list->width() - 4, height));
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& rect, const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(rect);
    b->setFont(font);
    return b;
}

QString countNotes(int stage, const std::vector<CountAdjustment>& adjusted)
{
    // One line for each adjusted kind, giving the stored count and the count shown; the lines are
    // joined with \r.
    QString text = QStringLiteral("ステージ%1の妖怪の数に、ゲージ（０～１００）で表せない値がありました。").arg(stage);
    for (const CountAdjustment& a : adjusted)
        text += QStringLiteral("\r%1：%2 → %3").arg(stagefiles::kindName(a.kind)).arg(a.stored).arg(a.shown);
    text += QStringLiteral("\rゲージの値で表示しています。セーブするとこの数で書き込まれます。");
    return text;
}

} // namespace

FrmEDMain::FrmEDMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      sheets_(EditorSheets::load()),
      pm_(479, 367)
{
    setWindowTitle(texts::Caption);
    setFixedSize(707, 452);
    setFont(platform::makeFont(platform::font::PGothic, 9.75));
    buildControls();
    buildGauges();
}

FrmEDMain::~FrmEDMain() = default;

void FrmEDMain::buildControls()
{
    // The surface clears to opaque black, the picture of path, before the widget shows it.
    pm_.setBackColor(0xff000000);
    pm_.clear();
    Pm = new platform::SurfaceWidget(pm_, this);
    Pm->setObjectName(QStringLiteral("Pm"));
    Pm->move(8, 8);
    // A press and a drag with the left button both end in pressAt, so a drag paints every cell the
    // pointer passes just as a press does.
    Pm->onMouseDown = [this](const platform::MouseInput& in) { mouseDown(in); };
    Pm->onMouseMove = [this](const platform::MouseInput& in) { mouseMove(in); };
    // A stroke, from press to release, is one undo step.
    Pm->onMouseUp = [this](const platform::MouseInput&) { recordChange(); };
    // Shp is the yellow cursor square that follows the pointer, sized by chooseTile. Shape1 is the
    // red 2 x 2 marker that save uses to point at a faulty grave; it stays hidden until then.
    Shp = new OutlineShape(Pm, QColor(255, 255, 0), 1);
    Shp->setGeometry(0, 0, CellPixels, CellPixels);
    Shape1 = new OutlineShape(Pm, QColor(255, 0, 0), 2);
    Shape1->setGeometry(0, 0, 2 * CellPixels, 2 * CellPixels);
    Shape1->hide();

    LbMouse = boxedLabel(this, QStringLiteral("lbMouse"), QRect(8, 376, 65, 17), Qt::white, Qt::black);
    plainLabel(this, QStringLiteral("右ｸﾘｯｸでｸﾛﾈﾑの初期位置決定"), {184, 376});
    Label4 = boxedLabel(this, QStringLiteral("0,0"), QRect(376, 376, 49, 17), Qt::black, QColor());

    plainLabel(this, QStringLiteral("TILE"), {496, 8});
    List2 = new PaletteList(this);
    List2->setGeometry(496, 24, 65, 134);
    for (int row = 0; row < PaletteRowCount; ++row)
        List2->addItem(paletteCaption(row));
    compactRows(List2);
    // A separator row cannot stay chosen: chooseTile beeps and falls back to row 0.
    List2->isBlockedRow = [](int row) { return isSeparator(row); };
    List2->onBlockedRow = [this](int row) { chooseTile(row); };
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) { chooseTile(row); });

    plainLabel(this, QStringLiteral("STAGE"), {568, 8});
    List1 = new QListWidget(this);
    List1->setGeometry(568, 24, 57, 238);
    // List rows start at 0, so row r is stage r + 1 in save and load.
    for (int stage = 1; stage <= stagefiles::StageCount; ++stage)
        List1->addItem(QString::number(stage));
    compactRows(List1);
    // Picking a stage loads it at once only while the automatic-load box is ticked.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { stageChosen(); });

    const QFont large = platform::makeFont(platform::font::PGothic, 11.25);
    Command2 = button(this, QStringLiteral("ロード"), QRect(632, 24, 57, 129), large);
    Command1 = button(this, QStringLiteral("セーブ"), QRect(632, 152, 57, 113), large);
    connect(Command2, &QPushButton::clicked, this, [this] { askLoad(); });
    connect(Command1, &QPushButton::clicked, this, [this] { save(); });

    CheckAutoLoad = new QCheckBox(QStringLiteral("ｸﾘｯｸで即ﾛｰﾄﾞする"), this);
    CheckAutoLoad->setGeometry(576, 264, 121, 17);

    const QFont normal = font();
    Command5 = button(this, QStringLiteral("終了"), QRect(8, 408, 65, 33), normal);
    Command7 = button(this, QStringLiteral("ヘルプ"), QRect(88, 408, 81, 33), normal);
    Command3 = button(this, QStringLiteral("マップリスト"), QRect(184, 408, 81, 33), normal);
    Command6 = button(this, QStringLiteral("全消去"), QRect(264, 408, 65, 33), normal);
    connect(Command5, &QPushButton::clicked, this, [this] { close(); });
    connect(Command7, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(Command3, &QPushButton::clicked, this, [this] { showOverview(); });
    connect(Command6, &QPushButton::clicked, this, [this] { clearField(); });

    // In the free space right of the buttons, so no control of the window moves.
    LbModified = platform::makeLabel(this, texts::Unsaved, QRect(336, 416, 152, 17), font(), QColor(192, 0, 0));
    LbModified->hide();
}

void FrmEDMain::buildGauges()
{
    Frame1 = new QGroupBox(QStringLiteral("妖怪の数"), this);
    Frame1->setGeometry(496, 288, 209, 161);
    for (int k = 0; k < KindCount; ++k) {
        const int y = 16 + 16 * k;
        Label5[k] = platform::makeLabel(Frame1, stagefiles::kindName(k), QRect(8, y, 49, 17), font(), Qt::black, QColor(),
                                        Qt::AlignHCenter);
        LBNUM[k] = platform::makeLabel(Frame1, QStringLiteral("0"), QRect(56, y, 25, 17), font(), Qt::black,
                                       labelGrey, Qt::AlignLeft);
        HscNUM[k] = new QScrollBar(Qt::Horizontal, Frame1);
        HscNUM[k]->setGeometry(88, y, 105, 17);
        // Range 0..MaxCount with a page step of 5; gaugeChanged writes each settled value into
        // edit_.
        HscNUM[k]->setRange(0, MaxCount);
        HscNUM[k]->setSingleStep(1);
        HscNUM[k]->setPageStep(5);
        // A dragged thumb counts once, when it is let go.
        HscNUM[k]->setTracking(false);
        connect(HscNUM[k], &QScrollBar::valueChanged, this, [this, k](int v) { gaugeChanged(k, v); });
    }
    plainLabel(Frame1, QStringLiteral("合計"), {8, 136});
    LBADD = platform::makeLabel(Frame1, QStringLiteral("0"), QRect(56, 136, 33, 17), font(), Qt::black, labelGrey,
                                Qt::AlignLeft);
}

void FrmEDMain::load()
{
    // The gauges are set with their signals blocked, so no gaugeChanged fires and no undo step is
    // made. history_.reset comes last, so the opening state is the base that modified() compares
    // against.
    edit_.reset();
    CheckAutoLoad->setChecked(false);
    for (int k = 0; k < KindCount; ++k) {
        const QSignalBlocker quiet(HscNUM[k]);
        HscNUM[k]->setValue(0);
        LBNUM[k]->setText(QStringLiteral("0"));
    }
    LBADD->setText(QStringLiteral("0"));
    // CheckAutoLoad was unticked above, so choosing stage 1 here loads nothing.
    List1->setCurrentRow(0);
    stageChosen();
    pm_.clear();
    drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    pm_.refresh();
    LbMouse->setText(QStringLiteral("lbMouse"));
    Label4->setText(cellText(0, 0));
    Shape1->hide();
    Shp->move(0, 0);
    List2->setCurrentRow(0);
    chooseTile(0);
    history_.reset(edit_.snapshot());
    hiddenForTestPlay_.clear();
    showModified();
}

// ---- the field ----

void FrmEDMain::mouseMove(const platform::MouseInput& in)
{
    // The pointer label and the cursor square follow every move. Only while the left button alone
    // is held does the move also paint.
    const Cell c{pixelToCell(in.x), pixelToCell(in.y)};
    LbMouse->setText(cellText(c.x, c.y));
    Shp->move(CellPixels * c.x, CellPixels * c.y);
    if (in.buttons == Qt::LeftButton)
        pressAt(Qt::LeftButton, c);
}

void FrmEDMain::mouseDown(const platform::MouseInput& in)
{
    pressAt(in.button, {pixelToCell(in.x), pixelToCell(in.y)});
}

void FrmEDMain::pressAt(Qt::MouseButton button, Cell cell)
{
    // Any press hides the faulty-grave marker left by an earlier save.
    Shape1->hide();
    const Cell c = clampToField(cell);
    if (button == Qt::RightButton)
        setStartCell(c);
    else
        paintCell(c);
}

void FrmEDMain::setStartCell(Cell c)
{
    // A refused start cell beeps and changes nothing.
    if (!StageEdit::canStartAt(c)) {
        platform::dialogs().beep();
        return;
    }
    // The old square is kept, so a single repaint covers both the old and the new position of the
    // hero.
    const QRect old(CellPixels * edit_.StartX, CellPixels * edit_.StartY, 2 * CellPixels, 2 * CellPixels);
    eraseHero(pm_, edit_.StartX, edit_.StartY);
    edit_.setStart(c);
    drawHero(pm_, sheets_, c.x, c.y);
    Label4->setText(cellText(c.x, c.y));
    showRegion(old.united(QRect(CellPixels * c.x, CellPixels * c.y, 2 * CellPixels, 2 * CellPixels)));
    // A start move is a step of its own, recorded at once rather than at the mouse release.
    recordChange();
}

void FrmEDMain::paintCell(Cell c)
{
    const int row = List2->currentRow();
    // A refused paint beeps and leaves both the picture and edit_ untouched; an accepted one makes
    // no undo step until the release.
    if (!StageEdit::canPaint(row, c)) {
        platform::dialogs().beep();
        return;
    }
    drawPaint(pm_, sheets_, row, c);
    edit_.paint(row, c);
    // A 2 x 2 tile repaints a 32-pixel square from its anchor; any other tile repaints one cell.
    const int side = isBigTile(row) ? 2 * CellPixels : CellPixels;
    showRegion(QRect(CellPixels * c.x, CellPixels * c.y, side, side));
}

void FrmEDMain::showRegion(const QRect& r)
{
    // Only the changed cells are repainted, so a drag keeps up with the pointer.
    if (Pm->isVisible())
        Pm->repaint(r);
}

// ---- palette, stage list, gauges ----

void FrmEDMain::chooseTile(int row)
{
    if (isSeparator(row)) {
        platform::dialogs().beep();
        List2->setCurrentRow(0);
        chooseTile(0);
        return;
    }
    // The cursor square takes the size of the chosen tile: 32 pixels for a 2 x 2 tile, 16
    // otherwise.
    const int side = isBigTile(row) ? 2 * CellPixels : CellPixels;
    Shp->resize(side, side);
}

void FrmEDMain::stageChosen()
{
    if (CheckAutoLoad->isChecked())
        LoadMap();
}

int FrmEDMain::selectedStageRow() const
{
    // Goes by the selection, not by the current row, so with nothing selected the result is -1,
    // which askLoad and LoadMap refuse.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void FrmEDMain::gaugeChanged(int kind, int value)
{
    edit_.counts[size_t(kind)] = value;
    LBNUM[kind]->setText(QString::number(value));
    // The total is recomputed from edit_ after each change, so it always matches the counts held
    // there.
    LBADD->setText(QString::number(edit_.total()));
    // applying_ is set while a load or an undo pushes values into the gauges, so those values make
    // no step of their own.
    if (!applying_)
        recordChange();
}

// ---- save, load, clear ----

void FrmEDMain::save()
{
    const int row = selectedStageRow();
    const SaveCheck check = checkForSave(edit_, row);
    // A failed rule writes nothing. A faulty grave is also marked by Shape1, raised above the
    // field widget.
    if (!check.passed()) {
        if (check.rule == SaveRule::FaultyGrave) {
            Shape1->move(CellPixels * check.grave.x, CellPixels * check.grave.y);
            Shape1->show();
            Shape1->raise();
        }
        platform::dialogs().message(check.text, check.title, false);
        return;
    }
    const int stage = row + 1;
    if (platform::dialogs().message(texts::saveQuestion(stage), QString(), true) == platform::Answer::Cancel)
        return;
    QString why;
    // The map and the roster are written together for the same stage. On failure the reason is
    // shown and the history is not marked stored, so the stage still counts as modified.
    if (!stagefiles::saveStage(platform::dataFile(stagefiles::MapFileName),
                               platform::dataFile(stagefiles::RosterFileName), stage, edit_.mapRecord(),
                               edit_.rosterRecord(), &why)) {
        platform::dialogs().message(texts::writeFailed(why), texts::EditorTitle, false);
        return;
    }
    // markStored makes modified() false until the next change.
    history_.markStored();
    showModified();
}

void FrmEDMain::askLoad()
{
    const int row = selectedStageRow();
    if (row < 0) {
        platform::dialogs().beep();
        return;
    }
    // Asks before loading; LoadMap itself never asks, which is how the automatic load on picking a
    // stage works.
    if (platform::dialogs().message(texts::loadQuestion(row + 1), QString(), true) == platform::Answer::Cancel)
        return;
    LoadMap();
}

void FrmEDMain::LoadMap()
{
    const int row = selectedStageRow();
    if (row < 0)
        return;
    const int stage = row + 1;
    // Both files are read before the open stroke is recorded and edit_ is replaced.
    const stagefiles::MapRecord map = stagefiles::readMap(platform::dataFile(stagefiles::MapFileName), stage);
    const stagefiles::RosterRecord roster =
        stagefiles::readRoster(platform::dataFile(stagefiles::RosterFileName), stage);
    recordChange(); // a stroke still open is a step of its own
    const std::vector<CountAdjustment> adjusted = edit_.load(map, roster);
    showStage();
    // The load becomes one undo step, so undo returns to the stage as it was before.
    recordChange();
    // The stage now is what the files hold, unless a count had to be brought into the gauges' range.
    if (adjusted.empty())
        history_.markStored();
    showModified();
    // When counts were adjusted the stage stays modified, and the user is told which kinds
    // changed.
    if (!adjusted.empty())
        platform::dialogs().message(countNotes(stage, adjusted), texts::EditorTitle, false);
}

void FrmEDMain::clearField()
{
    if (platform::dialogs().message(texts::ClearQuestion, texts::ClearTitle, true) == platform::Answer::Cancel)
        return;
    // The open stroke is recorded first. The start cell is kept, so the hero is drawn again at the
    // same place on the cleared surface.
    recordChange();
    pm_.clear();
    drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    edit_.clearField();
    pm_.refresh();
    // The whole clear becomes one undo step.
    recordChange();
}

// ---- the other windows, leaving ----

void FrmEDMain::showHelp()
{
    // The help window is made once and kept. If it is hidden, it is placed 40 pixels right of and
    // 60 below the editor's frame; if it is already showing, it is only brought forward.
    if (!help_)
        help_ = std::make_unique<FrmHowtoEdit>();
    if (!help_->isVisible()) {
        help_->move(frameGeometry().left() + 40, frameGeometry().top() + 60);
        help_->show();
    }
    help_->raise();
    help_->activateWindow();
}

void FrmEDMain::showOverview()
{
    if (!overview_)
        overview_ = std::make_unique<FrmEDMap>();
    if (!overview_->isVisible()) {
        // The overview is reloaded only when it was hidden, and then placed 4 pixels right of the
        // editor's frame.
        overview_->load();
        overview_->move(frameGeometry().right() + 4, frameGeometry().top());
        overview_->show();
    }
    overview_->raise();
    overview_->activateWindow();
}

void FrmEDMain::closeEvent(QCloseEvent* e)
{
    // The open stroke is recorded first, so modified() sees it.
    recordChange();
    // Two questions in turn, about unsaved changes and then about leaving. Cancel at either keeps
    // the window open, and the title screen shows only after both are accepted.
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
    screens::showTitle();
}

} // namespace editor
