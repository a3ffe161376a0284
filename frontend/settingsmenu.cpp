// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsmenu.h"

#include "platform/displayscale.h"
#include "platform/keys.h"

#include <algorithm>

namespace frontend {

using platform::Action;
using platform::BindResult;
using platform::PhysicalKey;

namespace {

constexpr int KeyDelete = 46, KeyBackspace = 8, VolumeStep = 5;

bool isKeyRow(SettingsRow r) { return int(r) <= int(SettingsRow::Pause); }
bool isPadRow(SettingsRow r) { return r >= SettingsRow::PadFire && r <= SettingsRow::PadBack; }

bool isUp(int c) { return c == platform::key::Up || c == platform::key::Pad8; }
bool isDown(int c) { return c == platform::key::Down || c == platform::key::Pad2; }
bool isLeft(int c) { return c == platform::key::Left || c == platform::key::Pad4; }
bool isRight(int c) { return c == platform::key::Right || c == platform::key::Pad6; }
bool isYes(int c) { return c == platform::key::Space || c == platform::key::Pad0 || c == platform::key::Enter; }

QString quoted(const QString& s) { return QStringLiteral("「") + s + QStringLiteral("」"); }

} // namespace

SettingsMenu::SettingsMenu(const SettingsDraft& start)
    : draft_(start)
{
}

QString SettingsMenu::actionName(Action a)
{
    switch (a) {
    case Action::Up: return QStringLiteral("上");
    case Action::Down: return QStringLiteral("下");
    case Action::Left: return QStringLiteral("左");
    case Action::Right: return QStringLiteral("右");
    case Action::Fire: return QStringLiteral("人魂");
    case Action::Pause: return QStringLiteral("一時停止");
    }
    return {};
}

QString SettingsMenu::rowName(SettingsRow r)
{
    if (isKeyRow(r))
        return actionName(Action(int(r)));
    switch (r) {
    case SettingsRow::PadFire: return QStringLiteral("パッド　人魂");
    case SettingsRow::PadPause: return QStringLiteral("パッド　一時停止");
    case SettingsRow::PadBack: return QStringLiteral("パッド　もどる");
    case SettingsRow::Volume: return QStringLiteral("音量");
    case SettingsRow::Mute: return QStringLiteral("消音（Ｍ）");
    case SettingsRow::Scale: return QStringLiteral("表示倍率");
    case SettingsRow::FullScreen: return QStringLiteral("全画面（F11）");
    case SettingsRow::Reset: return QStringLiteral("初期設定に戻す");
    case SettingsRow::Cancel: return QStringLiteral("キャンセル");
    case SettingsRow::Save: return QStringLiteral("保存して閉じる");
    default: return {};
    }
}

QString SettingsMenu::rowValue(SettingsRow r) const
{
    const auto onOff = [](bool on) { return on ? QStringLiteral("入") : QStringLiteral("切"); };
    if (isPadRow(r))
        return draft_.player.pad.button[size_t(int(r) - int(SettingsRow::PadFire))].toUpper();
    switch (r) {
    case SettingsRow::Volume: return QStringLiteral("%1 ％").arg(draft_.player.volume);
    case SettingsRow::Mute: return onOff(draft_.player.muted);
    case SettingsRow::Scale:
        return (draft_.scale == 0 ? QStringLiteral("自動") : QStringLiteral("%1 倍").arg(draft_.scale)) +
               QStringLiteral("（次の起動から）");
    case SettingsRow::FullScreen: return onOff(draft_.fullScreen);
    default: return {};
    }
}

SettingsAction SettingsMenu::key(PhysicalKey physical, int code)
{
    if (capturing_)
        return capture(physical);
    if (askingSwap())
        return answerSwap(code);
    message_.clear();
    if (isUp(code) || isDown(code)) {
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
    if (code == platform::key::Esc)
        return SettingsAction::Cancel;
    return SettingsAction::None;
}

SettingsAction SettingsMenu::change(int step)
{
    platform::PlayerSettings& p = draft_.player;
    if (isKeyRow(row_)) {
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
        p.volume = std::clamp(p.volume + step * VolumeStep, 0, 100);
        return SettingsAction::Sound;
    case SettingsRow::Mute:
        p.muted = !p.muted;
        return SettingsAction::Sound;
    case SettingsRow::Scale:
        draft_.scale = (draft_.scale + step + platform::MaxDisplayScale + 1) % (platform::MaxDisplayScale + 1);
        return SettingsAction::Redraw;
    case SettingsRow::FullScreen:
        draft_.fullScreen = !draft_.fullScreen;
        return SettingsAction::Redraw;
    default:
        return SettingsAction::None;
    }
}

SettingsAction SettingsMenu::activate()
{
    if (isKeyRow(row_)) {
        capturing_ = true;
        message_ = quoted(actionName(Action(int(row_)))) + QStringLiteral("の新しいキーを押してください（Esc でやめる）");
        return SettingsAction::Redraw;
    }
    switch (row_) {
    case SettingsRow::Volume: return SettingsAction::TestSound;
    case SettingsRow::Reset:
        draft_ = SettingsDraft{};
        message_ = QStringLiteral("初期設定に戻しました（保存するまで決まりません）");
        return SettingsAction::Sound;
    case SettingsRow::Cancel: return SettingsAction::Cancel;
    case SettingsRow::Save: return SettingsAction::Save;
    default: return change(1);
    }
}

SettingsAction SettingsMenu::capture(PhysicalKey k)
{
    capturing_ = false;
    message_.clear();
    if (k == PhysicalKey{Qt::Key_Escape})
        return SettingsAction::Redraw;
    const Action a = Action(int(row_));
    const platform::BindOutcome out = platform::bindKey(draft_.player.keys, a, column_, k);
    switch (out.result) {
    case BindResult::Bound:
        message_ = quoted(actionName(a)) + QStringLiteral("に") + quoted(platform::keyLabel(k)) +
                   QStringLiteral("を割り当てました");
        break;
    case BindResult::Unchanged: break;
    case BindResult::Reserved:
        message_ = quoted(platform::keyLabel(k)) + QStringLiteral("はゲームが使うキーなので割り当てられません");
        break;
    case BindResult::Unknown: message_ = QStringLiteral("このキーは割り当てられません"); break;
    case BindResult::Taken:
        swapKey_ = k;
        message_ = quoted(platform::keyLabel(k)) + QStringLiteral("は") + quoted(actionName(out.other)) +
                   QStringLiteral("に使われています。入れ替えますか？（スペース：はい　Esc：いいえ）");
        break;
    case BindResult::WouldLeaveEmpty: break; // only a swap can leave an action empty
    }
    return SettingsAction::Redraw;
}

SettingsAction SettingsMenu::answerSwap(int code)
{
    const PhysicalKey k = swapKey_;
    swapKey_ = {};
    if (!isYes(code)) {
        message_ = QStringLiteral("そのままにしました");
        return SettingsAction::Redraw;
    }
    const Action a = Action(int(row_));
    const platform::BindOutcome out = platform::bindKey(draft_.player.keys, a, column_, k, true);
    if (out.result == BindResult::WouldLeaveEmpty)
        message_ = quoted(platform::keyLabel(k)) + QStringLiteral("を移すと") + quoted(actionName(out.other)) +
                   QStringLiteral("のキーがなくなるので、入れ替えられません");
    else
        message_ = QStringLiteral("入れ替えました");
    return SettingsAction::Redraw;
}

SettingsAction SettingsMenu::clearPlace()
{
    if (!isKeyRow(row_))
        return SettingsAction::None;
    const Action a = Action(int(row_));
    if (platform::clearKey(draft_.player.keys, a, column_) == BindResult::WouldLeaveEmpty)
        message_ = quoted(actionName(a)) + QStringLiteral("のキーがなくなるので外せません");
    return SettingsAction::Redraw;
}

} // namespace frontend
