// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmain.h"

#include "captions.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/gauge.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/surfacewidget.h"
#include "platform/timer.h"
#include "platform/ui.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QCoreApplication>

namespace game {

namespace {
// The side panel's caption and value colours and the window's black.
const QColor Red(255, 0, 0), Olive(128, 128, 0), Yellow(255, 255, 0), Black(0, 0, 0);
constexpr int CenterLabelTop = 144; // the stage messages, across the middle of the field
}

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent), session_(*this), screen(session_.screen), background(session_.background),
      TimerStart(session_.TimerStart), TimerTick(session_.TimerTick), TimerWipe(session_.TimerWipe),
      TimerKill(session_.TimerKill), TimerClear(session_.TimerClear), TimerNextStage(session_.TimerNextStage),
      TimerGameOver(session_.TimerGameOver), debug(this)
{
    setWindowTitle(QCoreApplication::translate("Game", "ruzoクロネム"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    // The window starts at play height; showDebugPanel switches it to the debug height and back.
    setHeightTwips(PlayHeightTwips);

    screen.setFont(platform::makeFont(platform::font::PGothic, 8.25));
    screen.setForeColor(0xffffffff);
    screenView = new platform::SurfaceWidget(screen, this);
    screenView->move(8, 8);
    screenView->setCursor(Qt::ForbiddenCursor);
    // Moving the mouse over the field shows the cell under it in the debug panel.
    screenView->onMouseMove = [this](const platform::MouseInput& m) { debug.LbMouse->setText(mouseCellCaption(m.x, m.y)); };

    // The centre message spans the field's full 481 pixels and stays hidden until showCenter.
    LbCenter = platform::makeLabel(screenView, QString(), {0, CenterLabelTop, 481, 25}, platform::makeFont(platform::font::Brush, 18),
                                   Yellow, QColor(), Qt::AlignHCenter);
    LbCenter->hide();
    // The load gauge stays hidden until showGauge gets a percent of 0 or more.
    SSPanel1 = new platform::Gauge(screenView);
    SSPanel1->setGeometry(168, 192, 137, 18);
    SSPanel1->hide();

    buildSidePanel();
    // The panel's frame lies over the side panel, so it is raised above it.
    debug.FrameDebug->raise();
    wireDebugPanel();
}

FrmMain::~FrmMain() = default;

void FrmMain::buildSidePanel()
{
    using platform::font::Brush;
    using platform::makeFont;
    using platform::makeLabel;
    const QFont f1125 = makeFont(Brush, 11.25), f1425 = makeFont(Brush, 14.25);
    // The labels stack at x 496, width 105. The sideCaptions indices are not in screen order:
    // index 3, Hi-SCORE, sits above index 2, SCORE.
    sideCaptions[0] = makeLabel(this, QStringLiteral("ruzo"), {496, 16, 105, 17}, f1125, Red, Black, Qt::AlignHCenter);
    LbTitle = makeLabel(this, QStringLiteral("ｸﾛﾈﾑ"), {496, 32, 105, 33}, makeFont(Brush, 27.75), Red, Black,
                       Qt::AlignHCenter);
    sideCaptions[1] = makeLabel(this, QStringLiteral("  STAGE"), {496, 88, 105, 17}, f1125, Olive, Black);
    lbstage = makeLabel(this, QString(), {496, 104, 105, 33}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[3] = makeLabel(this, QStringLiteral(" Hi-SCORE"), {496, 144, 105, 17}, f1125, Olive, Black);
    LbHiScore = makeLabel(this, QStringLiteral("10000"), {496, 160, 105, 25}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[2] = makeLabel(this, QStringLiteral("  SCORE"), {496, 192, 105, 17}, f1125, Olive, Black);

    // The score is a ClickLabel so that a click on it reaches the debug Score switch wired in
    // wireDebugPanel.
    LbScore = new ClickLabel(this);
    LbScore->setGeometry(496, 208, 105, 33);
    LbScore->setFont(f1425);
    LbScore->setAlignment(Qt::AlignCenter);
    LbScore->setAutoFillBackground(true);
    QPalette sp = LbScore->palette();
    sp.setColor(QPalette::WindowText, Yellow);
    sp.setColor(QPalette::Window, Black);
    LbScore->setPalette(sp);
    LbScore->setCaption(QStringLiteral("0"));

    // Shows Pmychara, which loaded() fills with the hero picture.
    PmycharaView = new platform::SurfaceWidget(Pmychara, this);
    PmycharaView->move(512, 256);
    sideCaptions[4] = makeLabel(this, QStringLiteral("x"), {544, 272, 17, 17}, f1125, Olive, Black, Qt::AlignHCenter);
    LbRest = makeLabel(this, QStringLiteral("5"), {560, 264, 33, 25}, makeFont(Brush, 18), Yellow, Black,
                       Qt::AlignHCenter);
}

void FrmMain::wireDebugPanel()
{
    // Each switch gets a handler that sends a DebugClick input carrying the switch's number; while
    // inputs are scripted the window's own clicks are dropped, so a replay hears only apply().
    auto click = [this](DebugSwitch which) {
        return [this, which] {
            if (!session_.inputsScripted)
                session_.apply({PlayInput::DebugClick, int(which), 0});
        };
    };
    debug.LbGod->onClick = click(DebugSwitch::God);
    debug.LbSound->onClick = click(DebugSwitch::Sound);
    debug.LbDebugInfo->onClick = click(DebugSwitch::Info);
    debug.LbKillAll->onClick = click(DebugSwitch::KillAll);
    debug.LbNext->onClick = click(DebugSwitch::Next);
    debug.LbHaka->onClick = click(DebugSwitch::GaugeCounter);
    LbScore->onClick = click(DebugSwitch::Score);
    // A move of the power bar becomes a PowerBar input with the new value, under the same scripted
    // rule as the clicks.
    connect(debug.powerBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!session_.inputsScripted)
            session_.apply({PlayInput::PowerBar, v, 0});
    });
}

void FrmMain::setHeightTwips(int twips)
{
    heightTwips_ = twips;
    // Only the height varies; the outer width is always 9270 twips.
    platform::setFixedOuterTwips(this, 9270, twips);
}

// --- PlayView ---

void FrmMain::showCenter(const QString& text, int top)
{
    // The label keeps its x and moves only to the given top.
    LbCenter->move(LbCenter->x(), top);
    LbCenter->setText(text);
    LbCenter->show();
}

void FrmMain::hideCenter()
{
    LbCenter->hide();
}

void FrmMain::showGauge(int percent)
{
    // A negative percent hides the gauge instead of showing it.
    if (percent < 0) {
        SSPanel1->hide();
        return;
    }
    SSPanel1->setFloodPercent(percent);
    SSPanel1->show();
}

void FrmMain::showTitle(bool reverse)
{
    LbTitle->setText(reverse ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
}

void FrmMain::showStage(const QString& caption)
{
    lbstage->setText(caption);
}

void FrmMain::showScore(const QString& caption)
{
    LbScore->setCaption(caption);
}

void FrmMain::showRest(int16_t rest)
{
    LbRest->setText(QString::number(rest));
}

void FrmMain::showKilled(const QString& text)
{
    debug.LbKilled->setText(text);
}

void FrmMain::showReadOut(ReadOut which, const QString& text)
{
    switch (which) {
    case ReadOut::HeroCell: debug.LbXY->setText(text); break;
    case ReadOut::EnemiesOut: debug.LbTeki->setText(text); break;
    case ReadOut::Key: debug.LbKey->setText(text); break;
    case ReadOut::Graves: debug.LbHaka->setCaption(text); break;
    }
}

void FrmMain::showGod(bool on)
{
    debug.LbGod->setCaption(godCaption(on));
}

void FrmMain::showSound(int16_t off)
{
    debug.LbSound->setCaption(soundCaption(off));
}

void FrmMain::showDebugPanel(bool open, bool frame)
{
    // The height follows the panel's state, but the frame is shown or hidden only when frame is
    // true.
    setHeightTwips(open ? DebugHeightTwips : PlayHeightTwips);
    if (frame)
        debug.FrameDebug->setVisible(open);
}

void FrmMain::showPower(int value)
{
    // The blocker keeps this programmatic setValue from firing valueChanged, which would send a
    // PowerBar input back through apply.
    const QSignalBlocker quiet(debug.powerBar);
    debug.powerBar->setValue(value);
}

void FrmMain::raiseGaugeCounter()
{
    // Each call raises the counter by 10 and floods the gauge to that value.
    debug.gaugeCounter = int16_t(debug.gaugeCounter + 10);
    SSPanel1->setFloodPercent(debug.gaugeCounter);
}

void FrmMain::loaded()
{
    // The 31 x 31 hero picture is copied from the top-left of PmyORG.
    Pmychara.copyFrom(session_.sheets().PmyORG, 0, 0, 31, 31, 0, 0);
    Pmychara.takePicture(Pmychara);
    Pmychara.refresh();
}

void FrmMain::closeScreen()
{
    close();
}

void FrmMain::rankingEntry(int32_t score)
{
    screens::rankingEntry(score);
}

void FrmMain::showEnding()
{
    screens::showEnding();
}

void FrmMain::showTitleScreen()
{
    screens::showTitle();
}

// --- Keys ---

namespace {
// P and Esc pause; one held down would pause and resume by turns.
constexpr int KeyP = 80;
bool isPauseKey(int code)
{
    return code == KeyP || code == platform::key::Esc;
}
} // namespace

// While inputs are scripted the real keyboard is ignored entirely.
void FrmMain::keyPressEvent(QKeyEvent* e)
{
    if (session_.inputsScripted)
        return;
    const platform::KeyInput k = platform::keyDown(e);
    // The settings window opens over a paused game only; it is no input of the game's.
    if (session_.paused() && k.code == platform::key::F1 + 1) {
        if (!e->isAutoRepeat())
            screens::showSettings(this);
        return;
    }
    // A pause key held down would pause and resume by turns.
    if (e->isAutoRepeat() && isPauseKey(k.code))
        return;
    session_.keyDown(k.code, k.shift);
}

void FrmMain::keyReleaseEvent(QKeyEvent* e)
{
    platform::KeyInput k;
    // A release reaches the game only when platform::keyUp accepts the event and inputs are not
    // scripted.
    if (!session_.inputsScripted && platform::keyUp(e, k))
        session_.keyUp(k.code, k.shift);
}

void FrmMain::changeEvent(QEvent* e)
{
    // Keys released while another window has the keyboard never reach us; without this the hero would
    // walk on by himself when the player comes back.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !session_.inputsScripted)
        session_.apply({PlayInput::FocusLost, 0, 0});
    QWidget::changeEvent(e);
}

void FrmMain::closeEvent(QCloseEvent* e)
{
    // The close is reported to the game before the event is accepted; the test-play handback runs
    // only if the window is still visible.
    session_.closed();
    e->accept();
    if (session_.testPlay() && isVisible())
        screens::testPlayEnded();
}

} // namespace game
