// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingswindow.h"

#include "platform/desktop/mutekey.h"

#include "windowkit.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/desktop/displayscale.h"
#include "platform/media/bindings.h"
#include "platform/media/keys.h"
#include "platform/media/sound.h"
#include "platform/desktop/ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <QCoreApplication>

using namespace frontend;
using platform::Action;

namespace {

constexpr int ClientW = 420, RowPitch = 18, FirstRowTop = 36;
constexpr int NameX = 24, ValueX = 168, KeyW = 112;
constexpr int ClientH = 470;
const QColor NameColour = platform::classicColour(3);
const QColor ValueColour = platform::classicColour(15);
const QColor Selected = platform::classicColour(14);
const QColor Dim = platform::classicColour(7);

bool isButtonRow(SettingsRow r) { return int(r) >= int(SettingsRow::Reset); }

// Rows in groups: keys, pad, sound and screen, online, then the buttons side by side on one line.
int rowTop(SettingsRow r)
{
    const int i = std::min(int(r), int(SettingsRow::Reset));
    const int gap = (i > int(SettingsRow::Pause) ? 8 : 0) + (i > int(SettingsRow::PadBack) ? 8 : 0) +
                    (i > int(SettingsRow::Language) ? 8 : 0) + (i > int(SettingsRow::SendRuns) ? 8 : 0);
    return FirstRowTop + i * RowPitch + gap;
}

bool isKeyRow(SettingsRow r) { return int(r) <= int(SettingsRow::Pause); }

} // namespace

SettingsWindow::SettingsWindow(QWidget* opener)
    : QWidget(opener)
    , menu_(currentDraft())
    , opened_(currentDraft())
{
    setObjectName(QStringLiteral("SettingsWindow"));
    makeToolWindow(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("Settings", "設定"));
    setFixedSize(ClientW, ClientH);
    setBlackBackground(this);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);

    using platform::makeLabel;
    const QFont f = platform::makeFont(platform::font::PGothic, 9);
    makeLabel(this, QCoreApplication::translate("Settings", "設定"), QRect(0, 6, ClientW, 22), platform::makeFont(platform::font::PGothic, 14, true),
              Red, QColor(), Qt::AlignHCenter);
    for (int i = 0; i < SettingsRowCount; ++i) {
        const SettingsRow r = SettingsRow(i);
        const int buttonW = (ClientW - 2 * NameX) / 3;
        const QRect nameRect = isButtonRow(r)
                                   ? QRect(NameX + (i - int(SettingsRow::Reset)) * buttonW, rowTop(r), buttonW - 8, 16)
                                   : QRect(NameX, rowTop(r), ValueX - NameX, 16);
        names_[size_t(i)] = makeLabel(this, SettingsMenu::rowName(r), nameRect, f, NameColour);
        if (isKeyRow(r)) {
            for (int slot = 0; slot < platform::KeysPerAction; ++slot)
                keys_[size_t(i)][size_t(slot)] =
                    makeLabel(this, QString(), QRect(ValueX + slot * KeyW, rowTop(r), KeyW - 8, 16), f, ValueColour);
        } else {
            values_[size_t(i)] = makeLabel(this, QString(), QRect(ValueX, rowTop(r), ClientW - ValueX - 8, 16), f,
                                           ValueColour);
            values_[size_t(i)]->setVisible(!isButtonRow(r)); // a button has no value beside it
        }
    }
    const int below = rowTop(SettingsRow::Save) + RowPitch + 8;
    message_ = makeLabel(this, QString(), QRect(12, below, ClientW - 24, 34), f, Green, QColor(), Qt::AlignLeft, true);
    makeLabel(this, keyHelpText(), QRect(12, ClientH - 38, ClientW - 24, 34), f, Dim, QColor(), Qt::AlignLeft, true)
        ->setObjectName(QStringLiteral("KeyHelp"));
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    // A full-screen title or play screen is drawn by the host, and its own position means nothing on the
    // screen: then the window stands in the middle of the screen.
    if (screens::isFullScreen()) {
        const QRect area = (opener ? opener->screen() : screen())->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    } else if (opener) {
        platform::centreOver(this, opener);
    }
    redraw();
}

SettingsDraft SettingsWindow::currentDraft()
{
    SettingsDraft d;
    d.player = platform::currentPlayerSettings();
    d.scale = platform::rememberedDisplayScale();
    d.fullScreen = screens::isFullScreen();
    return d;
}

void SettingsWindow::redraw()
{
    for (int i = 0; i < SettingsRowCount; ++i) {
        const SettingsRow r = SettingsRow(i);
        const bool here = r == menu_.row();
        platform::setTextColour(names_[size_t(i)], here ? Selected : NameColour);
        names_[size_t(i)]->setText((here ? QStringLiteral("▶") : QStringLiteral("　")) + SettingsMenu::rowName(r));
        if (!isKeyRow(r)) {
            values_[size_t(i)]->setText(menu_.rowValue(r));
            platform::setTextColour(values_[size_t(i)], here ? Selected : ValueColour);
            continue;
        }
        for (int slot = 0; slot < platform::KeysPerAction; ++slot) {
            QLabel* l = keys_[size_t(i)][size_t(slot)];
            const bool chosen = here && slot == menu_.column();
            const platform::PhysicalKey k = menu_.draft().player.keys.keys[size_t(i)][size_t(slot)];
            l->setText(chosen && menu_.capturing() ? QStringLiteral("？") : platform::keyLabel(k));
            platform::setTextColour(l, chosen ? (menu_.capturing() ? Red : Selected) : ValueColour);
        }
    }
    message_->setText(menu_.message());
    // While a key is awaited, M is a key like any other, to be refused with its reason.
    platform::setTakesEveryKey(this, menu_.capturing());
}

QString SettingsWindow::keyHelpText()
{
    using platform::Action;
    using platform::PhysicalKey;
    const PhysicalKey usual[5] = {PhysicalKey{Qt::Key_Up}, PhysicalKey{Qt::Key_Down}, PhysicalKey{Qt::Key_Left},
                                  PhysicalKey{Qt::Key_Right}, PhysicalKey{Qt::Key_Space}};
    const Action actions[5] = {Action::Up, Action::Down, Action::Left, Action::Right, Action::Fire};
    QStringList keys;
    bool asUsual = true;
    for (int i = 0; i < 5; ++i) {
        const PhysicalKey k = platform::hintKey(actions[i], usual[i]);
        asUsual = asUsual && k == usual[i];
        keys << platform::keyLabel(k);
    }
    if (asUsual)
        return QCoreApplication::translate("Settings", "↑↓：えらぶ　←→：変える　スペース：決める・キーを変える\n"
                                           "Delete：キーを外す　Esc：キャンセル");
    //: The same help with the player's keys: %1 %2 up and down, %3 %4 left and right, %5 the fire key.
    return QCoreApplication::translate("Settings", "%1%2：えらぶ　%3%4：変える　%5：決める・キーを変える\n"
                                       "Delete：キーを外す　Esc：キャンセル")
        .arg(keys[0], keys[1], keys[2], keys[3], keys[4]);
}

bool SettingsWindow::event(QEvent* e)
{
    switch (e->type()) {
    // Tab is a key to bind like any other, not a move between controls.
    case QEvent::KeyPress:
        followScreen();
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    // Carried in or out of full screen, the window is shown, moved or given back the keyboard.
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        followScreen();
        break;
    default: break;
    }
    return QWidget::event(e);
}

void SettingsWindow::followScreen()
{
    // F11 while the window is open switches the screen at once; saving then keeps what the screen is,
    // rather than switching back to what it was when the window opened.
    const bool now = screens::isFullScreen();
    if (now == opened_.fullScreen)
        return;
    opened_.fullScreen = now;
    menu_.screenFullScreen(now);
    redraw();
}

void SettingsWindow::keyPressEvent(QKeyEvent* e)
{
    // A held key would rebind, or swap, twice.
    if (e->isAutoRepeat() && (menu_.capturing() || menu_.askingSwap()))
        return;
    const platform::KeyInput k = platform::keyDown(e);
    switch (menu_.key(platform::physicalKey(e), k.code)) {
    case SettingsAction::None: return;
    case SettingsAction::Redraw: break;
    case SettingsAction::Sound:
        platform::setSoundVolume(menu_.draft().player.volume);
        platform::setSoundMuted(menu_.draft().player.muted);
        break;
    case SettingsAction::TestSound:
        platform::setSoundVolume(menu_.draft().player.volume);
        platform::sound().play(QStringLiteral("beLL.wav"));
        break;
    case SettingsAction::Cancel: close(); return;
    case SettingsAction::Save: save(); return;
    case SettingsAction::EditServer: {
        //: The box that asks for the online server's address.
        const QString typed = platform::dialogs().input(
            QCoreApplication::translate("Settings", "サーバーのアドレス（例：https://example.org）。設定のこの行で Delete を押すと消せます。"),
            QCoreApplication::translate("Settings", "サーバー"), menu_.draft().player.serverAddress);
        // A cancelled box gives an empty text too, so it keeps the address; Delete on the row clears it.
        if (!typed.isEmpty())
            menu_.setServerAddress(typed);
        activateWindow();
        setFocus();
        break;
    }
    }
    redraw();
}

void SettingsWindow::save()
{
    const SettingsDraft& d = menu_.draft();
    platform::applyPlayerSettings(d.player);
    QSettings file = platform::gameSettingsFile();
    platform::writePlayerSettings(file, d.player);
    platform::rememberDisplayScale(d.scale);
    platform::forgetCommandLineChoices();
    if (d.fullScreen != opened_.fullScreen)
        screens::setFullScreen(d.fullScreen);
    platform::rememberFullScreen(d.fullScreen);
    if (file.status() != QSettings::NoError)
        platform::dialogs().message(QCoreApplication::translate("Settings", "設定をファイルに保存できませんでした。\n%1\n"
                                                   "このたびの起動のあいだだけ使います。")
                                        .arg(file.fileName()),
                                    QCoreApplication::translate("Settings", "設定"), false);
    saved_ = true;
    close();
}

void SettingsWindow::closeEvent(QCloseEvent* e)
{
    // Left without saving: the volume and mute heard while choosing go back.
    if (!saved_) {
        platform::setSoundVolume(opened_.player.volume);
        platform::setSoundMuted(opened_.player.muted);
    }
    QPointer<QWidget> opener = parentWidget();
    QWidget::closeEvent(e);
    if (opener && opener->isVisible()) {
        opener->activateWindow();
        opener->setFocus();
    }
}

void SettingsWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}
