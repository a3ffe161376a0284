// SPDX-License-Identifier: GPL-3.0-or-later
#include "titlewindow.h"

#include "helpwindow.h"
#include "storywindow.h"
#include "stagedialog.h"
#include "windowkit.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/media/bindings.h"
#include "platform/desktop/displayscale.h"
#include "platform/media/keys.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/core/random.h"
#include "platform/media/sound.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"
#include "scores/scorefile.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QCoreApplication>

using namespace frontend;

namespace {

constexpr int WindowTwipsW = 9270, WindowTwipsH = 6285;
constexpr QPoint WindowAt{1500 / platform::TwipsPerPixel, 1530 / platform::TwipsPerPixel};
const QColor Unselected = platform::classicColour(6);
const QColor Selected = platform::classicColour(14);
// The key hints in the corner: white, as the ground there has grey stone and grass.
const QColor HintInk = platform::classicColour(15);
constexpr int SettingsKey = platform::key::F2;

struct MenuRow {
    const char16_t* caption;
    int top, leftMarker, rightMarker;
};
constexpr MenuRow MenuRows[MenuEntries] = {
    {u"START", 16, 56, 152},     {u"CONTINUE", 40, 40, 168}, {u"HIGH SCORE", 72, 32, 176},
    {u"MAP PLAY", 104, 40, 168}, {u"MAP EDIT", 128, 40, 168}, {u"STORY", 160, 64, 144},
};

// The four number-pad keys of the key guide, in the order of the hero's directions: up, right, down, left.
constexpr QPoint KeyAt[4] = {{174, 24}, {224, 79}, {174, 130}, {122, 79}};
constexpr const char* KeyName[4] = {"8", "6", "2", "4"};

QWidget* blackPanel(QWidget* parent, const QRect& r)
{
    auto* p = new QWidget(parent);
    p->setGeometry(r);
    setBlackBackground(p);
    return p;
}

// The key guide: a black panel with the cross of white lines the hero stands on.
class KeyGuidePanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(Qt::white);
        p.drawLine(152, 89, 216, 89);
        p.drawLine(185, 55, 185, 123);
    }
};

} // namespace

TitleWindow::TitleWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TitleWindow"));
    setWindowTitle(QCoreApplication::translate("Title", "ruzoクロネム"));
    platform::setFixedOuterTwips(this, WindowTwipsW, WindowTwipsH);
    setCursor(Qt::ForbiddenCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    background_ = QPixmap::fromImage(platform::loadPicture(QStringLiteral("title_bg.png")).image());
    logo_ = picture(QStringLiteral("title_logo.png"), 392, 80);
    heroSheet = platform::loadPicture(QStringLiteral("PChara.png"), 131, 197);
    fireSheet = platform::loadPicture(QStringLiteral("title_fire.png"), 20, 230);

    titleWord_ = platform::makeLabel(this, QStringLiteral("ｸﾛﾈﾑ"), QRect(152, 88, 297, 89),
                                 platform::makeFont(platform::font::Brush, 72), Red, QColor(), Qt::AlignHCenter);
    titleWord_->setObjectName(QStringLiteral("titleWord"));

    buildMenuPanel();
    buildKeyGuidePanel();
    buildCreditsPanel();
    // Where the keys are changed and where the recorded games are, side by side on the dark ground at the
    // foot of the corner tombstone, in one look: a corner the panels never reach.
    //: Title screen hint beside the F2 one, 100 pixels wide at 8 points.
    platform::makeLabel(this, QCoreApplication::translate("Title", "F3：リプレイ"), QRect(444, 378, 100, 14),
                        platform::makeFont(platform::font::PGothic, 8), HintInk, QColor(),
                        Qt::AlignRight)
        ->setObjectName(QStringLiteral("ReplayHint"));
    // The online screen's hint on the dark ground at the foot of the tombstone in the lower left, the one
    // other corner the panels never reach.
    //: Title screen hint in the lower left, only 84 pixels wide at 8 points.
    platform::makeLabel(this, QCoreApplication::translate("Title", "F4：オンライン"), QRect(44, 378, 84, 14),
                        platform::makeFont(platform::font::PGothic, 8), HintInk, QColor(),
                        Qt::AlignRight)
        ->setObjectName(QStringLiteral("OnlineHint"));
    //: Title screen hint, only 68 pixels wide.
    platform::makeLabel(this, QCoreApplication::translate("Title", "F2：設定"), QRect(540, 378, 68, 14),
                        platform::makeFont(platform::font::PGothic, 8), HintInk, QColor(),
                        Qt::AlignRight)
        ->setObjectName(QStringLiteral("SettingsHint"));

    // The default-table command: a button no player can reach.
    scoreResetButton_ = new QPushButton(QStringLiteral("SCORESAVE"), this);
    scoreResetButton_->setObjectName(QStringLiteral("scoreResetButton"));
    scoreResetButton_->setFocusPolicy(Qt::NoFocus);
    scoreResetButton_->hide();
    connect(scoreResetButton_, &QPushButton::clicked, this, [] { scores::saveDefaultScoreTable(); });

    // The title takes no mouse input; keys go to the window itself.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
    }

    getNo_ = new ContinueDialog(this);
    editPlay_ = new EditStageDialog(this);
    help_ = new HelpWindow(this);
    story_ = std::make_unique<StoryWindow>();

    animationTimer_.setHandler([this] { animate(); });
    idleTimer_.setHandler([this] { idle(); });
}

TitleWindow::~TitleWindow()
{
    // The surface widgets show surfaces that are members of this window: remove them while those live.
    for (QWidget* panel : panels_)
        delete panel;
}

void TitleWindow::buildMenuPanel()
{
    QWidget* panel = blackPanel(this, QRect(176, 184, 241, 201));
    panel->setObjectName(QStringLiteral("menuPanel"));
    panels_[1] = panel;
    const QFont f = platform::makeFont(platform::font::Brush, 18);
    for (int i = 0; i < MenuEntries; ++i) {
        const MenuRow& row = MenuRows[i];
        menuLabels_[i] = platform::makeLabel(panel, QString::fromUtf16(row.caption), QRect(48, row.top, 133, 25), f,
                                        Unselected, QColor(), Qt::AlignHCenter);
        markerLeft_[i] = platform::Surface(20, 20);
        markerRight_[i] = platform::Surface(20, 20);
        leftMarkerViews_[i] = new platform::SurfaceWidget(markerLeft_[i], panel);
        leftMarkerViews_[i]->move(row.leftMarker, row.top);
        rightMarkerViews_[i] = new platform::SurfaceWidget(markerRight_[i], panel);
        rightMarkerViews_[i]->move(row.rightMarker, row.top);
    }
    platform::makeLabel(panel, QCoreApplication::translate("Title", "Hit F1 to Help"), QRect(168, 184, 73, 15),
                        platform::makeFont(platform::font::PGothic, 8.25), Yellow);
}

void TitleWindow::buildKeyGuidePanel()
{
    auto* panel = new KeyGuidePanel(this);
    panel->setObjectName(QStringLiteral("keyGuidePanel"));
    panel->setGeometry(164, 168, 273, 177);
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    panels_[0] = panel;

    auto* mouse = new QLabel(panel);
    mouse->setPixmap(picture(QStringLiteral("mouse_crossed.png"), 96, 64));
    mouse->setGeometry(40, 24, 96, 64);
    spaceKey_ = new QLabel(panel);
    spaceKey_->setGeometry(40, 129, 96, 28);

    heroView_ = new platform::SurfaceWidget(hero_, panel);
    heroView_->move(164, 68);
    fireView_ = new platform::SurfaceWidget(fire_, panel);
    fireView_->move(56, 97);

    // Each lit key lies under its unlit picture; hiding the unlit one lights the key.
    for (int lit = 0; lit < 2; ++lit) {
        for (int d = 0; d < 4; ++d) {
            const QString name = QStringLiteral("key_%1_%2.png").arg(lit ? QStringLiteral("lit") : QStringLiteral("unlit"),
                                                                      QLatin1String(KeyName[d]));
            auto* k = new QLabel(panel);
            k->setGeometry(QRect(KeyAt[d], QSize(22, 22)));
            keyCaps_[lit ? d : d + 4] = k;
        }
    }
    // Lit keys were made after the unlit ones; put the unlit ones on top.
    for (int d = 4; d < 8; ++d)
        keyCaps_[d]->raise();
    labelKeyCaps();
    panel->hide();
}

namespace {

// A key cap of the guide with the number or word on its face painted over by label, in the cap's own
// face and ink (taken from the picture, so a player's own picture keeps its look).
QPixmap relabelledCap(const QString& file, QSize size, const QRect& face, const QRect& ink, const QString& label)
{
    const QImage original = platform::loadPicture(file, size.width(), size.height()).image();
    QRgb darkest = 0xFFFFFFFF;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (qGray(original.pixel(x, y)) < qGray(darkest))
                darkest = original.pixel(x, y);
    QPixmap cap = platform::pixmapForScreen(original);
    QPainter p(&cap);
    p.fillRect(face, QColor::fromRgb(original.pixel(face.right(), face.center().y())));
    QFont f = platform::makeFont(platform::font::PGothic, 9, true);
    f.setPixelSize(face.height());
    while (f.pixelSize() > 5 && QFontMetrics(f).horizontalAdvance(label) > face.width())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(QColor::fromRgb(darkest));
    p.drawText(face, Qt::AlignCenter, label);
    return cap;
}

// What a cap says: the number pad's keys by their digit alone, as the caps are the number pad's.
QString capLabel(platform::PhysicalKey k)
{
    return k.keypad ? QKeySequence(k.qtKey).toString(QKeySequence::NativeText) : platform::keyLabel(k);
}

} // namespace

void TitleWindow::labelKeyCaps()
{
    using platform::Action;
    using platform::PhysicalKey;
    constexpr Action Directions[4] = {Action::Up, Action::Right, Action::Down, Action::Left};
    std::array<PhysicalKey, 5> shown;
    QString keys;
    for (int d = 0; d < 4; ++d)
        keys += platform::keyName(shown[size_t(d)] = platform::hintKey(Directions[d], {KeyName[d][0], true})) + u'|';
    keys += platform::keyName(shown[4] = platform::hintKey(Action::Fire, PhysicalKey{Qt::Key_Space}));
    if (keys == capsFor_)
        return;
    capsFor_ = keys;
    for (int lit = 0; lit < 2; ++lit)
        for (int d = 0; d < 4; ++d) {
            const QString name = QStringLiteral("key_%1_%2.png").arg(lit ? QStringLiteral("lit") : QStringLiteral("unlit"),
                                                                      QLatin1String(KeyName[d]));
            const bool usual = shown[size_t(d)] == PhysicalKey{KeyName[d][0], true};
            keyCaps_[size_t(lit ? d : d + 4)]->setPixmap(
                usual ? picture(name, 22, 22)
                      : relabelledCap(name, {22, 22}, QRect(4, 3, 14, 12), QRect(8, 5, 5, 7), capLabel(shown[size_t(d)])));
        }
    const bool usualFire = shown[4] == PhysicalKey{Qt::Key_Space};
    spaceKey_->setPixmap(usualFire ? picture(QStringLiteral("space_key.png"), 96, 28)
                                   : relabelledCap(QStringLiteral("space_key.png"), {96, 28}, QRect(5, 4, 86, 15),
                                                   QRect(34, 7, 29, 7), capLabel(shown[4])));
}

void TitleWindow::buildCreditsPanel()
{
    QWidget* panel = blackPanel(this, QRect(212, 208, 161, 105));
    panel->setObjectName(QStringLiteral("creditsPanel"));
    panels_[3] = panel;
    platform::makeLabel(panel, QCoreApplication::translate("Title", "ruzoクロネム"), QRect(0, 6, 161, 22),
                        platform::makeFont(platform::font::Brush, 12), Red, QColor(), Qt::AlignHCenter);
    platform::makeLabel(panel,
                        //: The credits panel on the title: four centred lines, 161 pixels wide.
                        QCoreApplication::translate("Title", "制作　クロネム制作班\n"
                                       "Program, Art & Sound\n"
                                       "by Team KURONEMU\n"
                                       "Thank you for playing!"),
                        QRect(0, 32, 161, 68), platform::makeFont(platform::font::PGothic, 9), Yellow, QColor(),
                        Qt::AlignHCenter, true);
    panel->hide();
}

void TitleWindow::load()
{
    titleStartUp(s_, programValues());
    move(WindowAt);
    platform::keepOnScreen(this); // at a large scale the classic place may run off the screen
    panels_[0]->move(164, 168);
    panels_[3]->move(212, 208);
    for (int d = 0; d < 4; ++d)
        keyCaps_[d + 4]->show();
    for (int i = 0; i < MenuEntries; ++i) {
        setTextColour(menuLabels_[i], i == s_.MenuIndex ? Selected : Unselected);
        markerLeft_[i].fillRect(0, 0, 20, 20, 0xff000000);
        markerLeft_[i].refresh();
        markerRight_[i].fillRect(0, 0, 20, 20, 0xff000000);
        markerRight_[i].refresh();
    }
    titleWord_->setText(QStringLiteral("ｸﾛﾈﾑ"));
    panels_[1]->show();
    panels_[0]->hide();
    panels_[3]->hide();
    if (scaledBackground_.size() != size() && !background_.isNull())
        scaledBackground_ = background_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    loaded_ = true;
    animationTimer_.setEnabled(true);
    idleTimer_.setEnabled(true);
}

void TitleWindow::open()
{
    if (!loaded_)
        load();
    show();
    raise();
    activateWindow();
    setFocus();
}

QWidget* TitleWindow::forPlacing()
{
    if (!loaded_)
        load();
    return this;
}

void TitleWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    if (scaledBackground_.isNull())
        p.fillRect(r, Qt::black);
    else
        p.drawPixmap(r, scaledBackground_, r);
    const QRect logoRect(QPoint(112, 72), logo_.deviceIndependentSize().toSize());
    if (logoRect.intersects(r))
        p.drawPixmap(logoRect.topLeft(), logo_);
}

void TitleWindow::animate()
{
    s_.FireFrame = nextFireFrame(s_.FireFrame);
    if (!panels_[0]->isHidden()) {
        fire_.copyFrom(fireSheet, 0, 21 * s_.FireFrame, 20, 20, 0, 0);
        fire_.refresh();
        s_.WalkPhase = nextWalkPhase(s_.WalkPhase);
        if (platform::decorationRnd().next() > 0.95f) {
            keyCaps_[s_.GuideDirection + 4]->show();
            s_.GuideDirection = platform::decorationRnd().below(4);
        }
        keyCaps_[s_.GuideDirection + 4]->hide();
        hero_.copyFrom(heroSheet, 33 * s_.GuideDirection, 33 * int(s_.WalkPhase), 32, 32, 6, 6);
        hero_.refresh();
        return;
    }
    const int i = s_.MenuIndex;
    markerLeft_[i].copyFrom(fireSheet, 0, 21 * s_.FireFrame, 20, 20, 0, 0);
    markerLeft_[i].refresh();
    markerRight_[i].copyFrom(fireSheet, 0, 210 - 21 * s_.FireFrame, 20, 20, 0, 0);
    markerRight_[i].refresh();
}

void TitleWindow::idle()
{
    if (idleTick(s_))
        showPanel(s_.PanelIndex);
}

void TitleWindow::showPanel(Panel p)
{
    QWidget* shown = p == Panel::Menu ? panels_[1] : p == Panel::KeyGuide ? panels_[0] : panels_[3];
    for (QWidget* panel : {panels_[0], panels_[1], panels_[3]})
        if (panel != shown)
            panel->hide();
    shown->show();
}

void TitleWindow::recolour()
{
    platform::sound().play(QStringLiteral("appear.wav"));
    for (int i = 0; i < MenuEntries; ++i) {
        if (i == s_.MenuIndex)
            continue;
        setTextColour(menuLabels_[i], Unselected);
        markerLeft_[i].fillRect(0, 0, 20, 20, 0xff000000);
        markerLeft_[i].refresh();
        markerRight_[i].fillRect(0, 0, 20, 20, 0xff000000);
        markerRight_[i].refresh();
    }
    setTextColour(menuLabels_[s_.MenuIndex], Selected);
}

bool TitleWindow::event(QEvent* e)
{
    // Tab is a key like any other here, not a move between controls.
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    // Back from the settings window, or shown again: the guide names the keys as they are now.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        labelKeyCaps();
    return QWidget::event(e);
}

void TitleWindow::keyPressEvent(QKeyEvent* e)
{
    const platform::KeyInput k = platform::keyDown(e);
    if (k.code == SettingsKey) {
        if (!e->isAutoRepeat())
            screens::showSettings(this);
        return;
    }
    // A Space held down from another screen must not choose an entry by itself.
    if (k.code == platform::key::Space && e->isAutoRepeat())
        return;
    switch (titleKey(s_, programValues(), k.code, k.shift, !panels_[1]->isHidden())) {
    case TitleAction::None:
        break;
    case TitleAction::ShowMenu:
        panels_[0]->hide();
        panels_[3]->hide();
        panels_[1]->show();
        break;
    case TitleAction::Choose:
        choose();
        break;
    case TitleAction::ReverseSwitched:
        titleWord_->setText(programValues().ReverseMode ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
        recolour();
        break;
    case TitleAction::Moved:
        recolour();
        break;
    case TitleAction::Help:
        help_->load();
        help_->show();
        waitUntilHidden(help_);
        break;
    case TitleAction::Replays:
        screens::showReplays();
        unload();
        break;
    case TitleAction::Online:
        screens::showOnline();
        unload();
        break;
    }
}

void TitleWindow::choose()
{
    ProgramValues& pv = programValues();
    switch (MenuEntry(s_.MenuIndex)) {
    case MenuEntry::Start:
        pv.StartStage = 1;
        screens::showPlay();
        unload();
        break;
    case MenuEntry::Continue:
        getNo_->load();
        chooseStage(getNo_);
        break;
    case MenuEntry::HighScore:
        screens::showHallOfFame();
        unload();
        break;
    case MenuEntry::MapPlay:
        editPlay_->load();
        chooseStage(editPlay_);
        break;
    case MenuEntry::MapEdit:
        screens::showEditor();
        unload();
        break;
    case MenuEntry::Story:
        hide();
        story_->load();
        story_->show();
        waitUntilHidden(story_.get());
        show();
        activateWindow();
        recolour();
        break;
    }
}

void TitleWindow::chooseStage(StageDialog* dialog)
{
    dialog->show();
    waitUntilHidden(dialog);
    const int16_t chosen = dialog->chosenStage();
    if (chosen <= 0)
        return;
    programValues().StartStage = chosen;
    screens::showPlay();
    unload();
}

void TitleWindow::unload()
{
    unloading_ = true;
    close();
    unloading_ = false;
}

void TitleWindow::closeEvent(QCloseEvent* e)
{
    animationTimer_.setEnabled(false);
    idleTimer_.setEnabled(false);
    loaded_ = false;
    e->accept();
    // The title's own close box ends the program.
    if (!unloading_ && !quitting_) {
        quitting_ = true;
        screens::quit();
        quitting_ = false;
    }
}
