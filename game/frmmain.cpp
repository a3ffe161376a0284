// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmain.h"

#include "captions.h"
#include "hero.h"
#include "rules.h"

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
const QColor Red(255, 0, 0), Olive(128, 128, 0), Yellow(255, 255, 0), Black(0, 0, 0);
constexpr int CenterLabelTop = 144; // the stage messages, across the middle of the field
}

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent), debug(this), sheets_(Sheets::load()), canvas_{screen, background, sheets_}
{
    setWindowTitle(QCoreApplication::translate("Game", "ruzoクロネム"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    setHeightTwips(PlayHeightTwips);

    screen.setFont(platform::makeFont(platform::font::PGothic, 8.25));
    screen.setForeColor(0xffffffff);
    screenView = new platform::SurfaceWidget(screen, this);
    screenView->move(8, 8);
    screenView->setCursor(Qt::ForbiddenCursor);
    screenView->onMouseMove = [this](const platform::MouseInput& m) { debug.LbMouse->setText(mouseCellCaption(m.x, m.y)); };

    LbCenter = platform::makeLabel(screenView, QString(), {0, CenterLabelTop, 481, 25}, platform::makeFont(platform::font::Brush, 18),
                                   Yellow, QColor(), Qt::AlignHCenter);
    LbCenter->hide();
    SSPanel1 = new platform::Gauge(screenView);
    SSPanel1->setGeometry(168, 192, 137, 18);
    SSPanel1->hide();

    buildSidePanel();
    // The panel's frame lies over the side panel, so it is raised above it.
    debug.FrameDebug->raise();
    wireTimers();
    wireDebugPanel();
}

FrmMain::~FrmMain() = default;

void FrmMain::buildSidePanel()
{
    using platform::font::Brush;
    using platform::makeFont;
    using platform::makeLabel;
    const QFont f1125 = makeFont(Brush, 11.25), f1425 = makeFont(Brush, 14.25);
    sideCaptions[0] = makeLabel(this, QStringLiteral("ruzo"), {496, 16, 105, 17}, f1125, Red, Black, Qt::AlignHCenter);
    LbTitle = makeLabel(this, QStringLiteral("ｸﾛﾈﾑ"), {496, 32, 105, 33}, makeFont(Brush, 27.75), Red, Black,
                       Qt::AlignHCenter);
    sideCaptions[1] = makeLabel(this, QStringLiteral("  STAGE"), {496, 88, 105, 17}, f1125, Olive, Black);
    lbstage = makeLabel(this, QString(), {496, 104, 105, 33}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[3] = makeLabel(this, QStringLiteral(" Hi-SCORE"), {496, 144, 105, 17}, f1125, Olive, Black);
    LbHiScore = makeLabel(this, QStringLiteral("10000"), {496, 160, 105, 25}, f1425, Yellow, Black, Qt::AlignHCenter);
    sideCaptions[2] = makeLabel(this, QStringLiteral("  SCORE"), {496, 192, 105, 17}, f1125, Olive, Black);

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

    PmycharaView = new platform::SurfaceWidget(Pmychara, this);
    PmycharaView->move(512, 256);
    sideCaptions[4] = makeLabel(this, QStringLiteral("x"), {544, 272, 17, 17}, f1125, Olive, Black, Qt::AlignHCenter);
    LbRest = makeLabel(this, QStringLiteral("5"), {560, 264, 33, 25}, makeFont(Brush, 18), Yellow, Black,
                       Qt::AlignHCenter);
}

void FrmMain::wireDebugPanel()
{
    auto click = [this](DebugSwitch which) {
        return [this, which] {
            if (!inputsScripted)
                apply({PlayInput::DebugClick, int(which), 0});
        };
    };
    debug.LbGod->onClick = click(DebugSwitch::God);
    debug.LbSound->onClick = click(DebugSwitch::Sound);
    debug.LbDebugInfo->onClick = click(DebugSwitch::Info);
    debug.LbKillAll->onClick = click(DebugSwitch::KillAll);
    debug.LbNext->onClick = click(DebugSwitch::Next);
    debug.LbHaka->onClick = click(DebugSwitch::GaugeCounter);
    LbScore->onClick = click(DebugSwitch::Score);
    connect(debug.powerBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!inputsScripted)
            apply({PlayInput::PowerBar, v, 0});
    });
}

void FrmMain::apply(const PlayInput& in)
{
    switch (in.kind) {
    case PlayInput::KeyDown: keyDownCode(in.code, in.shift); return;
    case PlayInput::KeyUp: keyUpCode(in.code, in.shift); return;
    case PlayInput::PowerBar: {
        heard(in);
        powerBar_Change(in.code);
        const QSignalBlocker quiet(debug.powerBar);
        debug.powerBar->setValue(in.code);
        return;
    }
    case PlayInput::FocusLost:
        heard(in);
        releaseHeldKeys(s_);
        // A game left alone while the player is in another window waits for them.
        PauseGame();
        return;
    case PlayInput::DebugClick: break;
    }
    heard(in);
    switch (DebugSwitch(in.code)) {
    case DebugSwitch::God: LbGod_Click(); break;
    case DebugSwitch::Sound: LbSound_Click(); break;
    case DebugSwitch::Info: LbDebugInfo_Click(); break;
    case DebugSwitch::KillAll: LbKillAll_Click(); break;
    case DebugSwitch::Next: LbNext_Click(); break;
    case DebugSwitch::GaugeCounter: LbHaka_Click(); break;
    case DebugSwitch::Score: LbScore_Click(); break;
    }
}

void FrmMain::load()
{
    const ProgramValues& pv = programValues();
    ++session_;
    stopAllTimers();
    ended_ = false;
    testStage_.reset();
    s_.ReverseMode = pv.ReverseMode;
    LbTitle->setText(s_.ReverseMode ? QStringLiteral("裏ｸﾛ") : QStringLiteral("ｸﾛﾈﾑ"));
    s_.SoundOff = 0;
    debug.LbSound->setCaption(soundCaption(0));
    setHeightTwips(PlayHeightTwips);
    s_.Rest = 5;
    LbRest->setText(QString::number(s_.Rest));
    s_.Stage = pv.StartStage;
    s_.Score = 0;
    s_.TickInterval = 70;
    s_.FadeMode = 0;
    nextStageCount_ = 0;
    gameOverCount_ = 0;
    LbCenter->hide();
    SSPanel1->hide();
    screen.clearPicture();
    background.clearPicture();
    screen.refresh();

    Pmychara.copyFrom(sheets_.PmyORG, 0, 0, 31, 31, 0, 0);
    Pmychara.takePicture(Pmychara);
    Pmychara.refresh();

    InitFadeSystem();
    TimerTick.setInterval(0);
    TimerTick.setEnabled(true);
    TimerStart.setEnabled(true);
}

void FrmMain::loadTestPlay(const screens::TestStage& stage)
{
    load();
    testStage_ = stage;
    s_.Stage = int16_t(stage.stage);
}

void FrmMain::setHeightTwips(int twips)
{
    heightTwips_ = twips;
    platform::setFixedOuterTwips(this, 9270, twips);
}

void FrmMain::showCenter(const QString& text)
{
    LbCenter->move(LbCenter->x(), CenterLabelTop); // the pause shows its label elsewhere
    LbCenter->setText(text);
    LbCenter->show();
}

// --- PlayHost ---

void FrmMain::playSound(const QString& name, bool noStop)
{
    if (s_.SoundOff != 1)
        platform::sound().play(name, noStop);
}

void FrmMain::setKilledLabel(const QString& text)
{
    debug.LbKilled->setText(text);
}

void FrmMain::setScoreLabel(const QString& text)
{
    LbScore->setCaption(text);
}

// --- Keys ---

namespace {
// P and Esc have no meaning of their own in play, so they are free to pause.
constexpr int KeyP = 80;
bool isPauseKey(int code)
{
    return code == KeyP || code == platform::key::Esc;
}
} // namespace

void FrmMain::keyPressEvent(QKeyEvent* e)
{
    if (inputsScripted)
        return;
    const platform::KeyInput k = platform::keyDown(e);
    // The settings window opens over a paused game only; it is no input of the game's.
    if (paused_ && k.code == platform::key::F1 + 1) {
        if (!e->isAutoRepeat())
            screens::showSettings(this);
        return;
    }
    // A pause key held down would pause and resume by turns.
    if (e->isAutoRepeat() && isPauseKey(k.code))
        return;
    keyDownCode(k.code, k.shift);
}

void FrmMain::keyReleaseEvent(QKeyEvent* e)
{
    platform::KeyInput k;
    if (!inputsScripted && platform::keyUp(e, k))
        keyUpCode(k.code, k.shift);
}

void FrmMain::changeEvent(QEvent* e)
{
    // Keys released while another window has the keyboard never reach us; without this the hero would
    // walk on by himself when the player comes back.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !inputsScripted)
        apply({PlayInput::FocusLost, 0, 0});
    QWidget::changeEvent(e);
}

void FrmMain::keyDownCode(int code, int shift)
{
    heard({PlayInput::KeyDown, code, shift});
    if (paused_) {
        // While paused only a pause key counts; releases still reach keyUpCode.
        if (isPauseKey(code)) {
            pauseKeyHeld_ = code;
            ResumeGame();
        }
        return;
    }
    if (!LbCenter->isHidden())
        return;
    debug.LbKey->setText(QString::number(code));
    if (isPauseKey(code) && canPause()) {
        pauseKeyHeld_ = code;
        PauseGame();
        return;
    }
    switch (heroKeyDown(s_, code, shift)) {
    case KeyAction::LaunchOrBurst:
        // Only a stage in play takes the spirit fire: between a death or a clear and the next start no
        // key may begin a second outcome.
        if (!playing())
            break;
        if (burst_.running)
            burst_.spaceDue = true;
        else
            fireKey();
        break;
    case KeyAction::ToggleGod: LbGod_Click(); break;
    case KeyAction::ToggleDebugInfo: LbDebugInfo_Click(); break;
    case KeyAction::None: break;
    }
}

void FrmMain::keyUpCode(int code, int shift)
{
    heard({PlayInput::KeyUp, code, shift});
    // The release of the key that paused or resumed would otherwise steer the hero again: a pause must
    // leave the game as it found it.
    if (code == pauseKeyHeld_) {
        pauseKeyHeld_ = 0;
        return;
    }
    heroKeyUp(s_, code, shift);
}

void FrmMain::fireKey()
{
    if (!s_.FireOn) {
        launchFire(s_, *this);
        return;
    }
    burst_ = BurstHold{};
    burst_.running = true;
    burst_.steps.begin(s_, *this);
    if (burstStep())
        blastStep_.setEnabled(true);
}

// Shows the burst's next step; true while one is on the screen to be held. With none left the burst ends.
bool FrmMain::burstStep()
{
    const bool shown = burst_.steps.showNext(canvas_);
    if (!burst_.running)
        return false; // closed while the step showed: the burst stops there
    if (shown)
        return true;
    blastStep_.setEnabled(false);
    burstOver();
    return false;
}

void FrmMain::burstOver()
{
    burst_.steps.finish(s_, canvas_, *this);
    const BurstHold held = burst_;
    burst_ = BurstHold{};
    // In the order the events came: the key during the burst, then the timers.
    if (held.spaceDue && playing())
        fireKey();
    if (held.tickDue && playing()) {
        onTick();
        if (playing())
            TimerTick.setInterval(s_.TickInterval); // the next tick a whole period after this one
    }
    if (held.clearDue && TimerClear.enabled())
        clearNow();
}

// --- Debug panel ---

void FrmMain::LbGod_Click()
{
    s_.GodMode = !s_.GodMode;
    debug.LbGod->setCaption(godCaption(s_.GodMode));
}

void FrmMain::LbSound_Click()
{
    s_.SoundOff = int16_t(1 - s_.SoundOff);
    debug.LbSound->setCaption(soundCaption(s_.SoundOff));
}

void FrmMain::LbDebugInfo_Click()
{
    const bool open = heightTwips_ != DebugHeightTwips;
    setHeightTwips(open ? DebugHeightTwips : PlayHeightTwips);
    debug.FrameDebug->setVisible(open);
}

void FrmMain::LbKillAll_Click()
{
    killAllWalking(s_);
}

void FrmMain::LbNext_Click()
{
    if (!playing())
        return;
    s_.Killed = 0;
    startClearTimer();
}

void FrmMain::LbHaka_Click()
{
    debug.gaugeCounter = int16_t(debug.gaugeCounter + 10);
    SSPanel1->setFloodPercent(debug.gaugeCounter);
}

void FrmMain::LbScore_Click()
{
    s_.Score = 1100;
}

void FrmMain::powerBar_Change(int value)
{
    s_.Power = int16_t(value);
}

} // namespace game
