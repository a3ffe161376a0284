// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window's rules without its window: the rows, what a key does to them, and the draft of
// the player's settings that only Save makes the program's.

#include "platform/media/bindings.h"
#include "platform/media/playersettings.h"

#include <QString>

namespace frontend {

enum class SettingsRow : int {
    Up, Down, Left, Right, Fire, Pause, // two keys each
    PadFire, PadPause, PadBack,
    Volume, Mute, Scale, FullScreen, Language,
    Server, SendRuns,
    Reset, Cancel, Save,
};
constexpr int SettingsRowCount = 19;

struct SettingsDraft {
    platform::PlayerSettings player;
    int scale = 0; // 0 chooses the scale that fits the screen
    bool fullScreen = false;
    friend bool operator==(const SettingsDraft&, const SettingsDraft&) = default;
};

// What the window does after a key.
enum class SettingsAction {
    None,
    Redraw,    // the rows or the message changed
    Sound,     // volume or mute changed: apply them now, so the player hears them
    TestSound, // play the test sound
    Cancel,    // close, putting back the volume and mute the window was opened with
    Save,      // make the draft the program's, store it, close
    EditServer, // ask for the server's address, then setServerAddress
};

class SettingsMenu {
public:
    explicit SettingsMenu(const SettingsDraft& start);

    // A key down: physical is the key as pressed, for a new binding; code is what the program's bindings
    // make of it, for moving about.
    SettingsAction key(platform::PhysicalKey physical, int code);

    const SettingsDraft& draft() const { return draft_; }
    // The screen went in or out of full screen (F11) while the menu was open: the row shows it, since
    // F11 is the player's latest word on it.
    void screenFullScreen(bool on) { draft_.fullScreen = on; }
    // The address the player typed for the server row: kept when usable (or empty, for none), else the
    // message says why and the row keeps its value.
    void setServerAddress(const QString& typed);
    SettingsRow row() const { return row_; }
    int column() const { return column_; } // the key place on a key row
    bool capturing() const { return capturing_; }
    bool askingSwap() const { return swapKey_.qtKey != 0; }
    const QString& message() const { return message_; }

    // The texts a row shows: its name and its value.
    static QString rowName(SettingsRow r);
    QString rowValue(SettingsRow r) const;
    // The name of an action as the window shows it.
    static QString actionName(platform::Action a);

private:
    SettingsAction capture(platform::PhysicalKey k);
    SettingsAction answerSwap(int code);
    SettingsAction change(int step);
    SettingsAction activate();
    SettingsAction clearPlace();

    SettingsDraft draft_;
    SettingsRow row_ = SettingsRow::Up;
    int column_ = 0;
    bool capturing_ = false;
    platform::PhysicalKey swapKey_;
    QString message_;
};

} // namespace frontend
