// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own keys. Each of the six actions has up to two physical keys; a bound key turns into the
// classic key code the game already understands for that action before any screen (or a recording) sees
// it, so no screen learns of bindings. A default key keeps its own code (the number pad stays 96-105),
// another key takes the action's main code. A key that would act by its code but is no longer bound
// (the arrows after the player moved "up" to W) gives no code of the game's at all.
//
// Keys the game reserves can never be bound, and the hidden Ctrl+Shift combinations keep their letters.

#include <QString>
#include <QStringList>
#include <array>

class QKeyEvent;

namespace platform {

enum class Action { Up, Down, Left, Right, Fire, Pause };
constexpr int ActionCount = 6;
constexpr int KeysPerAction = 2;

// A key on the keyboard: Qt's key, and whether it lies on the number pad. The number pad's keys are
// named by their digits whatever Num Lock says.
struct PhysicalKey {
    int qtKey = 0;
    bool keypad = false;
    bool isNull() const { return qtKey == 0; }
    friend bool operator==(const PhysicalKey&, const PhysicalKey&) = default;
};

PhysicalKey physicalKey(int qtKey, Qt::KeyboardModifiers modifiers);
PhysicalKey physicalKey(const QKeyEvent* e);
// Qt's portable text ("Up", "W", "Num+8", "Space"); a null key when the text names no single plain key.
PhysicalKey keyFromName(const QString& name);
QString keyName(PhysicalKey k);
// The name shown to the player: arrows as arrows, the number pad as テンキー.
QString keyLabel(PhysicalKey k);

// Keys that are never bound: Esc, F1, F2, F3, F11, M and the modifier keys themselves.
bool isReservedKey(PhysicalKey k);

struct KeyBindings {
    std::array<std::array<PhysicalKey, KeysPerAction>, ActionCount> keys{};

    static KeyBindings defaults();
    const std::array<PhysicalKey, KeysPerAction>& of(Action a) const { return keys[size_t(a)]; }
    std::array<PhysicalKey, KeysPerAction>& of(Action a) { return keys[size_t(a)]; }
    // The action a key is bound to, or -1.
    int actionOf(PhysicalKey k) const;
    // The code a key event gives the game with these bindings.
    int gameCode(PhysicalKey k, int naturalCode, int shift) const;
    friend bool operator==(const KeyBindings&, const KeyBindings&) = default;
};

enum class BindResult {
    Bound,           // done
    Unchanged,       // the key was already in that place
    Reserved,        // a key of the game's own
    Unknown,         // no key the game can tell apart
    Taken,           // bound to another action; asked again with swap it changes places
    WouldLeaveEmpty, // the change would leave an action without any key
};

struct BindOutcome {
    BindResult result = BindResult::Unchanged;
    Action other = Action::Up; // with Taken: the action that holds the key
};

// Puts key k in place slot of action a. A key of the same action changes places within it. With swap a
// key taken by another action changes places with the key it replaces.
BindOutcome bindKey(KeyBindings& b, Action a, int slot, PhysicalKey k, bool swap = false);
// Empties a place; refused when it is the action's last key.
BindResult clearKey(KeyBindings& b, Action a, int slot);

// The program's bindings, used by keyDown and keyUp (keys.h) and by the pads.
const KeyBindings& activeBindings();
// The key a hint on screen names for action a: usual, the key the game's texts name, while it is still bound
// to a; else the first key the player gave a.
PhysicalKey hintKey(Action a, PhysicalKey usual);
void setActiveBindings(const KeyBindings& b);

// The plain key a screen with keys of its own (the replay browser, watching) takes an event for: the
// arrow, Space or P whose action the event's key is bound to, since the player's keys and a pad (which
// sends the player's first key for an action) may stand for them; otherwise the event's own key.
int standardKeyOf(const QKeyEvent* e);

// Game controller buttons by SDL's names ("a", "start"). The D-pad and the stick are always the arrows.
enum class PadRole { Fire, Pause, Back };
constexpr int PadRoleCount = 3;
struct PadButtons {
    std::array<QString, PadRoleCount> button{QStringLiteral("a"), QStringLiteral("start"), QStringLiteral("b")};
    const QString& of(PadRole r) const { return button[size_t(r)]; }
    friend bool operator==(const PadButtons&, const PadButtons&) = default;
};
// The buttons a role may take, in the order the settings window offers them.
const QStringList& padButtonNames();
const PadButtons& activePadButtons();
void setActivePadButtons(const PadButtons& p);

} // namespace platform
