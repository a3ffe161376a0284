// SPDX-License-Identifier: GPL-3.0-or-later
#include "playwindow.h"

#include "captions.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/desktop/gauge.h"
#include "platform/media/keys.h"
#include "platform/media/sound.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/core/timer.h"
#include "platform/desktop/ui.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QCoreApplication>

namespace game {

namespace {
const QColor Red(255, 0, 0), Olive(128, 128, 0), Yellow(255, 255, 0), Black(0, 0, 0);
constexpr int CenterLabelTop = 144; // the stage messages, across the middle of the field
}

// session_ is declared before the reference members, so it already exists when screen, background
// and the timers bind to its surfaces and timers; debug comes last and is built before the body
// runs, which the mouse handler below relies on.
PlayWindow::PlayWindow(QWidget* parent)
    : QWidget(parent), session_(*this), screen(session_.screen), background(session_.background),
      stageStartTimer(session_.stageStartTimer), tickTimer(session_.tickTimer), wipeTimer(session_.wipeTimer),
      deathTimer(session_.deathTimer), clearTimer(session_.clearTimer), nextStageTimer(session_.nextStageTimer),
      gameOverTimer(session_.gameOverTimer), debug(this)
{
    setWindowTitle(QCoreApplication::translate("Game", "ruzoクロネム"));
    // With no minimise or maximise buttons and a fixed-size hint, the window keeps the size that
    // setHeightTwips gives it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    // The window starts at play height with the debug panel shut; showDebugPanel switches between
    // the two heights later.
    setHeightTwips(PlayHeightTwips);

    screen.setFont(platform::makeFont(platform::font::PGothic, 8.25));
    screen.setForeColor(0xffffffff);
    // screenView shows the session's screen surface, so the field is whatever the session last
    // drew there, placed 8 pixels in from the corner.
    screenView = new platform::SurfaceWidget(screen, this);
    screenView->move(8, 8);
    screenView->setCursor(Qt::ForbiddenCursor);
    // Each mouse move over the field rewrites the debug panel's cell readout from the pixel
    // position.
    screenView->onMouseMove = [this](const platform::MouseInput& m) { debug.mouseCellLabel->setText(mouseCellCaption(m.x, m.y)); };

    // The message is a child of screenView, so its geometry is in field pixels; showCenter moves
    // it only up or down and keeps this x and width.
    centerMessage = platform::makeLabel(screenView, QString(), {0, CenterLabelTop, 481, 25}, platform::makeFont(platform::font::Brush, 18),
                                   Yellow, QColor(), Qt::AlignHCenter);
    centerMessage->hide();
    loadGauge = new platform::Gauge(screenView);
    loadGauge->setGeometry(168, 192, 137, 18);
    loadGauge->hide();

    // The side panel must exist before wireDebugPanel, which hooks a handler onto scoreReadout,
    // created there.
    buildSidePanel();
    // The panel's frame lies over the side panel, so it is raised above it.
    debug.debugFrame->raise();
    wireDebugPanel();
}

PlayWindow::~PlayWindow() = default;

void PlayWindow::buildSidePanel()
{
    using platform::font::Brush;
    using platform::makeFont;
    using platform::makeLabel;
    const QFont f1125 = makeFont(Brush, 11.25), f1425 = makeFont(Brush, 14.25);
    // The sideCaptions indices follow ruzo, STAGE, SCORE, Hi-SCORE, x, not the top-to-bottom
    // order, so index 3 (Hi-SCORE) sits above index 2 (SCORE).
    sideCaptions[0] = makeLabel(this, QStringLiteral("ruzo"), {496, 16, 105, 17}, f1125, Red, Black, Qt::AlignHCenter);
    titleLabel = makeLabel(this, QStringLiteral("ｸﾛﾈﾑ"), {496, 32, 105, 33}, makeFont(Brush, 27.75), Red, Black,
                       Qt::AlignHCenter);
    sideCaptions[1] = makeLabel(this, QStringLiteral("  STAGE"), {496, 88, 105, 17}, f1125, Olive, Black);
    stageLabel = makeLabel(this, QString(), {496, 104, 105, 33}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[3] = makeLabel(this, QStringLiteral(" Hi-SCORE"), {496, 144, 105, 17}, f1125, Olive, Black);
    hiScoreLabel = makeLabel(this, QStringLiteral("10000"), {496, 160, 105, 25}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[2] = makeLabel(this, QStringLiteral("  SCORE"), {496, 192, 105, 17}, f1125, Olive, Black);

    // The score is a ClickLabel rather than a plain label, so a click on it can fire the debug
    // Score switch.
    scoreReadout = new ClickLabel(this);
    scoreReadout->setGeometry(496, 208, 105, 33);
    scoreReadout->setFont(f1425);
    scoreReadout->setAlignment(Qt::AlignCenter);
    scoreReadout->setAutoFillBackground(true);
    QPalette sp = scoreReadout->palette();
    sp.setColor(QPalette::WindowText, Yellow);
    sp.setColor(QPalette::Window, Black);
    scoreReadout->setPalette(sp);
    scoreReadout->setCaption(QStringLiteral("0"));

    // The small hero picture stays empty until loaded() copies it from the sheets.
    heroBesideLivesView = new platform::SurfaceWidget(heroBesideLives, this);
    heroBesideLivesView->move(512, 256);
    sideCaptions[4] = makeLabel(this, QStringLiteral("x"), {544, 272, 17, 17}, f1125, Olive, Black, Qt::AlignHCenter);
    livesLabel = makeLabel(this, QStringLiteral("5"), {560, 264, 33, 25}, makeFont(Brush, 18), Yellow, Black,
                       Qt::AlignHCenter);
}

void PlayWindow::wireDebugPanel()
{
    // Builds one click handler per switch; every handler drops the click while the session runs
    // scripted inputs, so a stray real click cannot change a scripted game.
    auto click = [this](DebugSwitch which) {
        return [this, which] {
            if (!session_.inputsScripted)
                session_.apply({PlayInput::DebugClick, int(which), 0});
        };
    };
    debug.godSwitch->onClick = click(DebugSwitch::God);
    debug.soundSwitch->onClick = click(DebugSwitch::Sound);
    debug.debugInfoSwitch->onClick = click(DebugSwitch::Info);
    debug.killAllButton->onClick = click(DebugSwitch::KillAll);
    debug.clearStageButton->onClick = click(DebugSwitch::Next);
    debug.graveCountButton->onClick = click(DebugSwitch::GaugeCounter);
    scoreReadout->onClick = click(DebugSwitch::Score);
    // When the session sets the bar, showPower blocks this signal, so only the player's own moves
    // come back as PowerBar inputs.
    connect(debug.powerBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!session_.inputsScripted)
            session_.apply({PlayInput::PowerBar, v, 0});
    });
}

void PlayWindow::setHeightTwips(int twips)
{
    heightTwips_ = twips;
    // Only the height changes; the outer width is always 9270 twips.
    platform::setFixedOuterTwips(this, 9270, twips);
}

// --- PlayView ---

void PlayWindow::showCenter(const QString& text, int top)
{
    centerMessage->move(centerMessage->x(), top);
    centerMessage->setText(text);
    centerMessage->show();
}

void PlayWindow::hideCenter()
{
    centerMessage->hide();
}

void PlayWindow::showGauge(int percent)
{
    // Any negative percent hides the gauge; for example, showGauge(-1) hides it and showGauge(40)
    // shows it at 40.
    if (percent < 0) {
        loadGauge->hide();
        return;
    }
    loadGauge->setFloodPercent(percent);
    loadGauge->show();
}

void PlayWindow::showTitle(bool reverse)
{
    titleLabel->setText(reverse ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
}

void PlayWindow::showStage(const QString& caption)
{
    stageLabel->setText(caption);
}

void PlayWindow::showScore(const QString& caption)
{
    scoreReadout->setCaption(caption);
}

void PlayWindow::showRest(int16_t rest)
{
    livesLabel->setText(QString::number(rest));
}

void PlayWindow::showKilled(const QString& text)
{
    debug.killedLabel->setText(text);
}

void PlayWindow::showReadOut(ReadOut which, const QString& text)
{
    switch (which) {
    case ReadOut::HeroCell: debug.heroCellLabel->setText(text); break;
    case ReadOut::EnemiesOut: debug.yokaiOutLabel->setText(text); break;
    case ReadOut::Key: debug.lastKeyLabel->setText(text); break;
    // The grave count is shown on the button's caption, because the same control also takes the
    // GaugeCounter click.
    case ReadOut::Graves: debug.graveCountButton->setCaption(text); break;
    }
}

void PlayWindow::showGod(bool on)
{
    debug.godSwitch->setCaption(godCaption(on));
}

void PlayWindow::showSound(int16_t off)
{
    debug.soundSwitch->setCaption(soundCaption(off));
}

void PlayWindow::showDebugPanel(bool open, bool frame)
{
    setHeightTwips(open ? DebugHeightTwips : PlayHeightTwips);
    // The window height follows open in every call, but the frame is shown or hidden only when
    // frame is true.
    if (frame)
        debug.debugFrame->setVisible(open);
}

void PlayWindow::showPower(int value)
{
    const QSignalBlocker quiet(debug.powerBar);
    debug.powerBar->setValue(value);
}

void PlayWindow::raiseGaugeCounter()
{
    // Each call adds 10 to the panel's counter, so successive clicks give 10, 20, 30 and so on,
    // and the gauge shows the new value.
    debug.gaugeCounter = int16_t(debug.gaugeCounter + 10);
    loadGauge->setFloodPercent(debug.gaugeCounter);
}

void PlayWindow::loaded()
{
    // Copies the 31 by 31 hero-at-rest picture from the session's sheets into the small surface
    // beside the lives count.
    heroBesideLives.copyFrom(session_.sheets().heroAtRest, 0, 0, 31, 31, 0, 0);
    heroBesideLives.takePicture(heroBesideLives);
    heroBesideLives.refresh();
}

void PlayWindow::closeScreen()
{
    // close() sends a closeEvent, so the session is told it is closed by the same path as a click
    // on the close button.
    close();
}

void PlayWindow::load()
{
    const ProgramValues& pv = programValues();
    // Each load starts from the program's start stage and reverse-mode setting as they are now.
    session_.load(GameStart{pv.StartStage, pv.ReverseMode});
}

void PlayWindow::loadTestPlay(const screens::TestStage& stage)
{
    session_.loadTestPlay(stage, programValues().ReverseMode);
}

void PlayWindow::gameOverOnStage(int16_t stage)
{
    screens::gameOverOnStage(stage);
}

void PlayWindow::rankingEntry(int32_t score)
{
    screens::rankingEntry(score);
}

void PlayWindow::showEnding()
{
    screens::showEnding();
}

void PlayWindow::showTitleScreen()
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

void PlayWindow::keyPressEvent(QKeyEvent* e)
{
    // While inputs are scripted, real key presses are dropped entirely, F2 included.
    if (session_.inputsScripted)
        return;
    const platform::KeyInput k = platform::keyDown(e);
    // The settings window opens over a paused game only; it is no input of the game's.
    if (session_.paused() && k.code == platform::key::F2) {
        if (!e->isAutoRepeat())
            screens::showSettings(this);
        return;
    }
    // A pause key held down would pause and resume by turns.
    if (e->isAutoRepeat() && isPauseKey(k.code))
        return;
    session_.keyDown(k.code, k.shift);
}

void PlayWindow::keyReleaseEvent(QKeyEvent* e)
{
    platform::KeyInput k;
    // keyUp can return false, and then the release is not passed on to the session.
    if (!session_.inputsScripted && platform::keyUp(e, k))
        session_.keyUp(k.code, k.shift);
}

void PlayWindow::changeEvent(QEvent* e)
{
    // Keys released while another window has the keyboard never reach us; without this the hero would
    // walk on by himself when the player comes back.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !session_.inputsScripted)
        session_.apply({PlayInput::FocusLost, 0, 0});
    QWidget::changeEvent(e);
}

void PlayWindow::closeEvent(QCloseEvent* e)
{
    // The session learns of the close before the event is accepted; a test play hands back to the
    // editor only if the window is still shown.
    session_.closed();
    e->accept();
    if (session_.testPlay() && isVisible())
        screens::testPlayEnded();
}

} // namespace game
