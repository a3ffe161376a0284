// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsmenu.h"

#include "platform/desktop/displayscale.h"
#include "platform/media/keys.h"
#include "platform/core/language.h"

#include <algorithm>
#include <QUrl>
#include <QCoreApplication>

namespace frontend {

using platform::Action;
using platform::BindResult;
using platform::PhysicalKey;

namespace {

// Delete and Backspace are compared with the code argument of key(), not with the player's
// bindings. VolumeStep is the change in percent for one left or right press.
constexpr int KeyDelete = 46, KeyBackspace = 8, VolumeStep = 5;

// The key rows come first in SettingsRow, in Action order, so any row up to Pause converts
// straight to its Action. rowName, activate, capture, answerSwap and clearPlace all rely on this.
bool isKeyRow(SettingsRow r) { return int(r) <= int(SettingsRow::Pause); }
// The pad rows are contiguous. A row's offset from PadFire is its index into pad.button in
// rowValue and change.
bool isPadRow(SettingsRow r) { return r >= SettingsRow::PadFire && r <= SettingsRow::PadBack; }

// These are fixed codes, not the player's bindings, so the menu can still be driven after any
// rebinding.
bool isUp(int c) { return c == platform::key::Up || c == platform::key::Pad8; }
bool isDown(int c) { return c == platform::key::Down || c == platform::key::Pad2; }
bool isLeft(int c) { return c == platform::key::Left || c == platform::key::Pad4; }
bool isRight(int c) { return c == platform::key::Right || c == platform::key::Pad6; }
// The same test confirms a row and answers yes to the swap question.
bool isYes(int c) { return c == platform::key::Space || c == platform::key::Pad0 || c == platform::key::Enter; }

} // namespace

// The menu edits its own copy, so start is left as it was.
SettingsMenu::SettingsMenu(const SettingsDraft& start)
    : draft_(start)
{
}

QString SettingsMenu::actionName(Action a)
{
    switch (a) {
    //: Settings window: an action's name, in a row 144 pixels wide; also quoted in its messages.
    case Action::Up: return QCoreApplication::translate("Settings", "上");
    case Action::Down: return QCoreApplication::translate("Settings", "下");
    case Action::Left: return QCoreApplication::translate("Settings", "左");
    case Action::Right: return QCoreApplication::translate("Settings", "右");
    case Action::Fire: return QCoreApplication::translate("Settings", "人魂");
    case Action::Pause: return QCoreApplication::translate("Settings", "一時停止");
    }
    return {};
}

QString SettingsMenu::rowName(SettingsRow r)
{
    // Key rows reuse the action names, so a row and the messages about its keys use the same word.
    if (isKeyRow(r))
        return actionName(Action(int(r)));
    switch (r) {
    //: Settings window: a row name, 144 pixels wide at 9 points.
    case SettingsRow::PadFire: return QCoreApplication::translate("Settings", "パッド　人魂");
    case SettingsRow::PadPause: return QCoreApplication::translate("Settings", "パッド　一時停止");
    case SettingsRow::PadBack: return QCoreApplication::translate("Settings", "パッド　もどる");
    case SettingsRow::Volume: return QCoreApplication::translate("Settings", "音量");
    case SettingsRow::Mute: return QCoreApplication::translate("Settings", "消音（Ｍ）");
    case SettingsRow::Scale: return QCoreApplication::translate("Settings", "表示倍率");
    case SettingsRow::FullScreen: return QCoreApplication::translate("Settings", "全画面（F11）");
    // Says "language" in English too, for a player who cannot read the rest yet.
    case SettingsRow::Language: return QCoreApplication::translate("Settings", "言語（Language）");
    case SettingsRow::Server: return QCoreApplication::translate("Settings", "サーバー");
    case SettingsRow::SendRuns: return QCoreApplication::translate("Settings", "リプレイを送る");
    case SettingsRow::Reset: return QCoreApplication::translate("Settings", "初期設定に戻す");
    case SettingsRow::Cancel: return QCoreApplication::translate("Settings", "キャンセル");
    case SettingsRow::Save: return QCoreApplication::translate("Settings", "保存して閉じる");
    default: return {};
    }
}

QString SettingsMenu::rowValue(SettingsRow r) const
{
    const auto onOff = [](bool on) { return on ? QCoreApplication::translate("Settings", "入") : QCoreApplication::translate("Settings", "切"); };
    if (isPadRow(r))
        return draft_.player.pad.button[size_t(int(r) - int(SettingsRow::PadFire))].toUpper();
    switch (r) {
    case SettingsRow::Volume: return QCoreApplication::translate("Settings", "%1 ％").arg(draft_.player.volume);
    case SettingsRow::Mute: return onOff(draft_.player.muted);
    case SettingsRow::Scale:
        // A scale of 0 shows the automatic label. Any other value is formatted with its number,
        // and both get the same suffix.
        return (draft_.scale == 0 ? QCoreApplication::translate("Settings", "自動") : QCoreApplication::translate("Settings", "%1 倍").arg(draft_.scale)) +
               QCoreApplication::translate("Settings", "（次の起動から）");
    case SettingsRow::FullScreen: return onOff(draft_.fullScreen);
    case SettingsRow::Language:
        // The suffix appears only when the draft's language differs from the one running now.
        return platform::languageName(draft_.player.language) +
               (draft_.player.language == platform::currentLanguage() ? QString() : QCoreApplication::translate("Settings", "（次の起動から）"));
    case SettingsRow::Server:
        //: Settings window: the server row's value when no server is set.
        return draft_.player.serverAddress.isEmpty() ? QCoreApplication::translate("Settings", "なし（スペースで入力）")
                                                     : draft_.player.serverAddress;
    case SettingsRow::SendRuns: return onOff(draft_.player.sendRuns);
    default: return {};
    }
}

void SettingsMenu::setServerAddress(const QString& typed)
{
    // Trimmed first, so spaces around a pasted address neither fail the check nor get stored.
    const QString address = typed.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    const bool usable = address.isEmpty() ||
                        (address.size() <= platform::MaxServerAddressChars && url.isValid() && !url.host().isEmpty() &&
                         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
                         url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment());
    if (!usable) {
        //: %1 is what the player typed.
        message_ = QCoreApplication::translate("Settings", "「%1」はサーバーのアドレスになりません（例：https://example.org）").arg(address.left(60));
        return;
    }
    draft_.player.serverAddress = address;
    // Emptying the server also switches sending off, so clearing the address does not leave
    // sending on.
    if (address.isEmpty())
        draft_.player.sendRuns = false;
    message_.clear();
}

SettingsAction SettingsMenu::key(PhysicalKey physical, int code)
{
    // The order matters. A pending capture takes the next key as a physical key, then a pending
    // swap question takes its code. Only after both is the message cleared and the code treated as
    // navigation.
    if (capturing_)
        return capture(physical);
    if (askingSwap())
        return answerSwap(code);
    message_.clear();
    if (isUp(code) || isDown(code)) {
        // Adding SettingsRowCount - 1 modulo the count steps back one without going negative. From
        // row 0, up gives the last row, and down from the last row wraps to 0.
        const int step = isUp(code) ? SettingsRowCount - 1 : 1;
        row_ = SettingsRow((int(row_) + step) % SettingsRowCount);
        return SettingsAction::Redraw;
    }
    if (isLeft(code) || isRight(code))
        return change(isLeft(code) ? -1 : 1);
    if (isYes(code))
        return activate();
    if (code == KeyDelete || code == KeyBackspace)
        return clearPlace();
    // Esc cancels the menu only here. During a capture it is caught by capture(), and during a
    // swap question it is a "no".
    if (code == platform::key::Esc)
        return SettingsAction::Cancel;
    return SettingsAction::None;
}

SettingsAction SettingsMenu::change(int step)
{
    platform::PlayerSettings& p = draft_.player;
    if (isKeyRow(row_)) {
        // On a key row, left and right choose which of the two key places capture and clearPlace
        // act on. The step size itself is not used.
        column_ = step < 0 ? 0 : 1;
        return SettingsAction::Redraw;
    }
    if (isPadRow(row_)) {
        const int role = int(row_) - int(SettingsRow::PadFire);
        const QStringList& names = platform::padButtonNames();
        int i = int(names.indexOf(p.pad.button[size_t(role)]));
        // The next button no other role has.
        for (int n = 0; n < names.size(); ++n) {
            i = (i + step + int(names.size())) % int(names.size());
            if (std::find(p.pad.button.begin(), p.pad.button.end(), names[i]) == p.pad.button.end())
                break;
        }
        p.pad.button[size_t(role)] = names[i];
        return SettingsAction::Redraw;
    }
    switch (row_) {
    case SettingsRow::Volume:
        // Clamped to 0 to 100. For example 98 plus one step gives 100, and a further right press
        // changes nothing.
        p.volume = std::clamp(p.volume + step * VolumeStep, 0, 100);
        return SettingsAction::Sound;
    case SettingsRow::Mute:
        p.muted = !p.muted;
        return SettingsAction::Sound;
    case SettingsRow::Scale:
        // Cycles through 0 to MaxDisplayScale in both directions. Adding MaxDisplayScale + 1
        // before the modulo keeps a left step from 0 non-negative, so 0 goes to MaxDisplayScale,
        // and a right step from MaxDisplayScale goes back to 0.
        draft_.scale = (draft_.scale + step + platform::MaxDisplayScale + 1) % (platform::MaxDisplayScale + 1);
        return SettingsAction::Redraw;
    case SettingsRow::FullScreen:
        draft_.fullScreen = !draft_.fullScreen;
        return SettingsAction::Redraw;
    case SettingsRow::SendRuns:
        // Nothing can be sent without a server to send to.
        if (draft_.player.serverAddress.isEmpty()) {
            message_ = QCoreApplication::translate("Settings", "先にサーバーのアドレスを入れてください");
            return SettingsAction::Redraw;
        }
        draft_.player.sendRuns = !draft_.player.sendRuns;
        return SettingsAction::Redraw;
    case SettingsRow::Language: {
        const QStringList& all = platform::languages();
        const int n = int(all.size());
        // A language missing from the list counts as index 0, so the step starts from the first
        // entry. Adding n keeps a left step from 0 non-negative, so it wraps to the last entry.
        draft_.player.language = all[(std::max(0, int(all.indexOf(draft_.player.language))) + step + n) % n];
        return SettingsAction::Redraw;
    }
    default:
        // Server, Reset, Cancel and Save do nothing on left or right.
        return SettingsAction::None;
    }
}

SettingsAction SettingsMenu::activate()
{
    if (isKeyRow(row_)) {
        // From now on the next key goes to capture() instead of navigation. It binds the action of
        // this row in the place chosen with left or right.
        capturing_ = true;
        //: Settings window: the message under the rows, two lines of 396 pixels. %1 is an action.
        message_ = QCoreApplication::translate("Settings", "「%1」の新しいキーを押してください（Esc でやめる）").arg(actionName(Action(int(row_))));
        return SettingsAction::Redraw;
    }
    switch (row_) {
    case SettingsRow::Volume: return SettingsAction::TestSound;
    case SettingsRow::Server: return SettingsAction::EditServer;
    case SettingsRow::Reset: {
        // The language and the online choices are no controls to reset.
        const platform::PlayerSettings kept = draft_.player;
        // The whole draft returns to a default SettingsDraft, including keys, pad buttons, volume,
        // mute, scale and full screen, before the three kept values are put back.
        draft_ = SettingsDraft{};
        draft_.player.language = kept.language;
        draft_.player.serverAddress = kept.serverAddress;
        draft_.player.sendRuns = kept.sendRuns;
        message_ = QCoreApplication::translate("Settings", "初期設定に戻しました（保存するまで決まりません）");
        return SettingsAction::Sound;
    }
    case SettingsRow::Cancel: return SettingsAction::Cancel;
    case SettingsRow::Save: return SettingsAction::Save;
    // Rows with no action of their own step right, as if right had been pressed. These are mute,
    // scale, full screen, language, sending and the pad rows.
    default: return change(1);
    }
}

namespace {
// Why a key of the game's own cannot be bound, in the player's words.
QString reservedKeyReason(PhysicalKey k)
{
    // Matched on qtKey alone, and only for keys that bindKey has reported as reserved. Any other
    // reserved key gets the general message naming it.
    switch (k.qtKey) {
    case Qt::Key_M: return QCoreApplication::translate("Settings", "「M」は音を消すキーなので割り当てられません");
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return QCoreApplication::translate("Settings", "Shift・Ctrl・Alt などはほかのキーと押すキーなので割り当てられません");
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return QCoreApplication::translate("Settings", "切り替えのキー（Caps Lock・Num Lock・Scroll Lock）は割り当てられません");
    default:
        return QCoreApplication::translate("Settings", "「%1」はゲームが使うキーなので割り当てられません").arg(platform::keyLabel(k));
    }
}
} // namespace

SettingsAction SettingsMenu::capture(PhysicalKey k)
{
    // Capture ends on whatever key comes. Esc just abandons it with no message and leaves the keys
    // unchanged.
    capturing_ = false;
    message_.clear();
    if (k == PhysicalKey{Qt::Key_Escape})
        return SettingsAction::Redraw;
    const Action a = Action(int(row_));
    // Binds into the draft's keys, in the place column_ chose. The outcome decides the message,
    // and for a taken or sole key it also names the other action.
    const platform::BindOutcome out = platform::bindKey(draft_.player.keys, a, column_, k);
    switch (out.result) {
    case BindResult::Bound:
        //: %1 is the action, %2 the key just bound to it.
        message_ = QCoreApplication::translate("Settings", "「%1」に「%2」を割り当てました").arg(actionName(a), platform::keyLabel(k));
        break;
    case BindResult::Unchanged: break;
    case BindResult::Reserved:
        message_ = reservedKeyReason(k);
        break;
    case BindResult::Unknown: message_ = QCoreApplication::translate("Settings", "このキーは割り当てられません"); break;
    case BindResult::Taken:
        // The pressed key waits in swapKey_ until answerSwap reads it.
        swapKey_ = k;
        // The question names Space as the yes key while hintKey still gives Space for fire.
        // Otherwise it quotes the key hintKey gives instead.
        if (const PhysicalKey yes = platform::hintKey(Action::Fire, PhysicalKey{Qt::Key_Space}); yes == PhysicalKey{Qt::Key_Space})
            //: %1 is the key pressed, %2 the action that has it; Space answers yes, Esc no.
            message_ = QCoreApplication::translate("Settings", "「%1」は「%2」に使われています。入れ替えますか？（スペース：はい　Esc：いいえ）")
                           .arg(platform::keyLabel(k), actionName(out.other));
        else
            //: The same question; %3 is the key that answers yes (the player's fire key).
            message_ = QCoreApplication::translate("Settings", "「%1」は「%2」に使われています。入れ替えますか？（%3：はい　Esc：いいえ）")
                           .arg(platform::keyLabel(k), actionName(out.other), platform::keyLabel(yes));
        break;
    case BindResult::WouldLeaveEmpty:
        message_ = QCoreApplication::translate("Settings", "「%1」は「%2」のただひとつのキーなので、ここには割り当てられません")
                       .arg(platform::keyLabel(k), actionName(out.other));
        break;
    }
    return SettingsAction::Redraw;
}

SettingsAction SettingsMenu::answerSwap(int code)
{
    // The key is taken and cleared before the answer is read, so the question ends whatever the
    // answer is.
    const PhysicalKey k = swapKey_;
    swapKey_ = {};
    if (!isYes(code)) {
        message_ = QCoreApplication::translate("Settings", "そのままにしました");
        return SettingsAction::Redraw;
    }
    const Action a = Action(int(row_));
    // The last argument forces the swap. It can still be refused when moving the key would leave
    // the other action with no key at all.
    const platform::BindOutcome out = platform::bindKey(draft_.player.keys, a, column_, k, true);
    if (out.result == BindResult::WouldLeaveEmpty)
        message_ = QCoreApplication::translate("Settings", "「%1」を移すと「%2」のキーがなくなるので、入れ替えられません")
                       .arg(platform::keyLabel(k), actionName(out.other));
    else
        message_ = QCoreApplication::translate("Settings", "入れ替えました");
    return SettingsAction::Redraw;
}

SettingsAction SettingsMenu::clearPlace()
{
    if (row_ == SettingsRow::Server) {
        // On the server row Delete or Backspace empties the address, which also switches sending
        // off through setServerAddress.
        setServerAddress(QString());
        return SettingsAction::Redraw;
    }
    // Rows other than the key rows and the server row ignore Delete and Backspace.
    if (!isKeyRow(row_))
        return SettingsAction::None;
    const Action a = Action(int(row_));
    // Only the chosen place is cleared. It is refused when that key is the action's last one, and
    // the binding then stays as it was.
    if (platform::clearKey(draft_.player.keys, a, column_) == BindResult::WouldLeaveEmpty)
        message_ = QCoreApplication::translate("Settings", "「%1」のキーがなくなるので外せません").arg(actionName(a));
    return SettingsAction::Redraw;
}

} // namespace frontend
