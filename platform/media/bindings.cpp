// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/bindings.h"

#include "platform/media/keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <initializer_list>
#include <QCoreApplication>

namespace platform {

namespace {

// The codes each action answers to in the game's rules; the first is the one a new key gives.
struct ActionCodes {
    int main, other;
};
// Indexed by Action, so the order must match the enum; Pause has a single code, listed twice so
// answersTo needs no empty case.
constexpr std::array<ActionCodes, ActionCount> Codes = {{
    {key::Up, key::Pad8},
    {key::Down, key::Pad2},
    {key::Left, key::Pad4},
    {key::Right, key::Pad6},
    {key::Space, key::Pad0},
    {80, 80}, // P
}};

bool answersTo(Action a, int code)
{
    const ActionCodes& c = Codes[size_t(a)];
    return code == c.main || code == c.other;
}

// True when any action answers to code; gameCode uses it to silence a code whose key is no longer
// bound.
bool isActionCode(int code)
{
    for (int a = 0; a < ActionCount; ++a)
        if (answersTo(Action(a), code))
            return true;
    return false;
}

// Ctrl+Shift with these letters are the game's hidden keys, whatever the letters are bound to.
bool isHiddenCombination(int code, int shift)
{
    constexpr int CtrlShift = 3;
    return shift == CtrlShift && (code == 'G' || code == 'I' || code == 'P' || code == 'U');
}

// With Num Lock off the number pad reports cursor keys; the key is still the digit.
int keypadDigit(int qtKey)
{
    // The pad's Delete stands for its decimal point; keys outside this table keep their own code.
    switch (qtKey) {
    case Qt::Key_Insert: return Qt::Key_0;
    case Qt::Key_End: return Qt::Key_1;
    case Qt::Key_Down: return Qt::Key_2;
    case Qt::Key_PageDown: return Qt::Key_3;
    case Qt::Key_Left: return Qt::Key_4;
    case Qt::Key_Clear: return Qt::Key_5;
    case Qt::Key_Right: return Qt::Key_6;
    case Qt::Key_Home: return Qt::Key_7;
    case Qt::Key_Up: return Qt::Key_8;
    case Qt::Key_PageUp: return Qt::Key_9;
    case Qt::Key_Delete: return Qt::Key_Period;
    default: return qtKey;
    }
}

KeyBindings g_bindings = KeyBindings::defaults();
PadButtons g_pad;

} // namespace

PhysicalKey physicalKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Events with no usable key give the null key, which is never bound and maps to no action.
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return {};
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Only keypad keys are translated, so the arrow block's Up stays Up while the pad's 8 reads as
    // 8 with Num Lock on or off.
    return {keypad ? keypadDigit(qtKey) : qtKey, keypad};
}

PhysicalKey physicalKey(const QKeyEvent* e)
{
    return physicalKey(e->key(), e->modifiers());
}

PhysicalKey keyFromName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QKeySequence seq = QKeySequence::fromString(trimmed, QKeySequence::PortableText);
    // A sequence of several keys is refused here, and any modifier but the keypad flag below, so
    // "Ctrl+W" gives a null key.
    if (seq.count() != 1)
        return {};
    const QKeyCombination c = seq[0];
    if (c.keyboardModifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return {};
    // Going through physicalKey applies the same keypad digit mapping as live events, so a key
    // read from a name compares equal to the same key pressed.
    return physicalKey(int(c.key()), c.keyboardModifiers());
}

QString keyName(PhysicalKey k)
{
    if (k.isNull())
        return {};
    const Qt::KeyboardModifiers m = k.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    // The inverse of keyFromName: the keypad flag is written back as part of Qt's portable text.
    return QKeySequence(QKeyCombination(m, Qt::Key(k.qtKey))).toString(QKeySequence::PortableText);
}

QString keyLabel(PhysicalKey k)
{
    // A null key shows as a dash in the settings window.
    if (k.isNull())
        return QStringLiteral("－");
    if (k.keypad)
        //: A number pad key in the settings window; %1 is the key, such as 8 or +.
        return QCoreApplication::translate("Keys", "テンキー%1").arg(QKeySequence(k.qtKey).toString(QKeySequence::NativeText));
    switch (k.qtKey) {
    case Qt::Key_Up: return QStringLiteral("↑");
    case Qt::Key_Down: return QStringLiteral("↓");
    case Qt::Key_Left: return QStringLiteral("←");
    case Qt::Key_Right: return QStringLiteral("→");
    case Qt::Key_Space: return QCoreApplication::translate("Keys", "スペース");
    default: return QKeySequence(k.qtKey).toString(QKeySequence::NativeText);
    }
}

bool isReservedKey(PhysicalKey k)
{
    if (k.isNull())
        return false;
    // The reserved list holds plain keys only; a keypad key never matches it.
    if (k.keypad)
        return false;
    for (int reserved : {Qt::Key_Escape, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F11, Qt::Key_M, Qt::Key_Shift,
                         Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R,
                         Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock})
        if (k.qtKey == reserved)
            return true;
    return false;
}

KeyBindings KeyBindings::defaults()
{
    const auto pad = [](int digit) { return PhysicalKey{digit, true}; };
    KeyBindings b;
    // Each default pairs the two keys whose codes the action answers to in Codes, so default keys
    // keep their own codes in gameCode.
    b.of(Action::Up) = {PhysicalKey{Qt::Key_Up}, pad(Qt::Key_8)};
    b.of(Action::Down) = {PhysicalKey{Qt::Key_Down}, pad(Qt::Key_2)};
    b.of(Action::Left) = {PhysicalKey{Qt::Key_Left}, pad(Qt::Key_4)};
    b.of(Action::Right) = {PhysicalKey{Qt::Key_Right}, pad(Qt::Key_6)};
    b.of(Action::Fire) = {PhysicalKey{Qt::Key_Space}, pad(Qt::Key_0)};
    // Pause has no second key by default.
    b.of(Action::Pause) = {PhysicalKey{Qt::Key_P}, PhysicalKey{}};
    return b;
}

int KeyBindings::actionOf(PhysicalKey k) const
{
    if (k.isNull())
        return -1;
    // Actions are searched in enum order and the first match wins; bindKey never puts one key
    // under two actions.
    for (int a = 0; a < ActionCount; ++a)
        for (const PhysicalKey& bound : keys[size_t(a)])
            if (bound == k)
                return a;
    return -1;
}

int standardKeyOf(const QKeyEvent* e)
{
    // Indexed by action: a key bound to Fire reads as Key_Space, so screens with keys of their own
    // follow the player's keys.
    static constexpr int Standard[ActionCount] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                                  Qt::Key_Space, Qt::Key_P};
    const int a = activeBindings().actionOf(physicalKey(e));
    // Keys bound to no action pass through unchanged.
    return a >= 0 ? Standard[a] : e->key();
}

int KeyBindings::gameCode(PhysicalKey k, int naturalCode, int shift) const
{
    // Hidden Ctrl+Shift combinations keep their letter even when that letter is bound, so binding
    // G cannot take them away.
    if (isHiddenCombination(naturalCode, shift))
        return naturalCode;
    const int a = actionOf(k);
    // A bound key keeps its natural code when the action already answers to it, such as the pad's
    // 8 bound to Up; otherwise it takes the action's main code, so W bound to Up gives key::Up.
    if (a >= 0)
        return answersTo(Action(a), naturalCode) ? naturalCode : Codes[size_t(a)].main;
    // An unbound key whose code some action still answers to becomes key::Other, so the arrows
    // stop moving once Up was moved to W; any other key passes through.
    return isActionCode(naturalCode) ? key::Other : naturalCode;
}

BindOutcome bindKey(KeyBindings& b, Action a, int slot, PhysicalKey k, bool swap)
{
    if (slot < 0 || slot >= KeysPerAction || k.isNull())
        return {BindResult::Unknown};
    if (isReservedKey(k))
        return {BindResult::Reserved};
    auto& mine = b.of(a);
    if (mine[size_t(slot)] == k)
        return {BindResult::Unchanged};
    const int owner = b.actionOf(k);
    // k is then in this action's other slot, so with two slots the pair trades places.
    if (owner == int(a)) {
        std::swap(mine[0], mine[1]);
        return {BindResult::Bound};
    }
    if (owner >= 0) {
        auto& theirs = b.of(Action(owner));
        // A swap that could only take the other action's last key is refused before it is offered.
        const bool lastKey = std::count_if(theirs.begin(), theirs.end(), [](const PhysicalKey& p) { return !p.isNull(); }) == 1;
        // Moving the other action's only key into an empty slot would give that action nothing
        // back, so this is refused even without swap.
        if (lastKey && mine[size_t(slot)].isNull())
            return {BindResult::WouldLeaveEmpty, Action(owner)};
        if (!swap)
            return {BindResult::Taken, Action(owner)};
        const auto place = std::find(theirs.begin(), theirs.end(), k);
        *place = mine[size_t(slot)];
        // If the other action would end up with no key, its key is put back and the change
        // refused.
        if (std::all_of(theirs.begin(), theirs.end(), [](const PhysicalKey& p) { return p.isNull(); })) {
            *place = k;
            return {BindResult::WouldLeaveEmpty, Action(owner)};
        }
    }
    mine[size_t(slot)] = k;
    return {BindResult::Bound};
}

BindResult clearKey(KeyBindings& b, Action a, int slot)
{
    if (slot < 0 || slot >= KeysPerAction)
        return BindResult::Unknown;
    auto& mine = b.of(a);
    if (mine[size_t(slot)].isNull())
        return BindResult::Unchanged;
    // With two slots, 1 - slot is the other place; clearing is refused when that one is already
    // empty.
    if (mine[size_t(1 - slot)].isNull())
        return BindResult::WouldLeaveEmpty;
    mine[size_t(slot)] = {};
    return BindResult::Bound;
}

const KeyBindings& activeBindings()
{
    return g_bindings;
}

void setActiveBindings(const KeyBindings& b)
{
    g_bindings = b;
}

const QStringList& padButtonNames()
{
    static const QStringList names = {
        QStringLiteral("a"),         QStringLiteral("b"),          QStringLiteral("x"),
        QStringLiteral("y"),         QStringLiteral("back"),       QStringLiteral("guide"),
        QStringLiteral("start"),     QStringLiteral("leftstick"),  QStringLiteral("rightstick"),
        QStringLiteral("leftshoulder"), QStringLiteral("rightshoulder"), QStringLiteral("misc1"),
        QStringLiteral("paddle1"),   QStringLiteral("paddle2"),    QStringLiteral("paddle3"),
        QStringLiteral("paddle4"),   QStringLiteral("touchpad"),
    };
    return names;
}

const PadButtons& activePadButtons()
{
    return g_pad;
}

void setActivePadButtons(const PadButtons& p)
{
    g_pad = p;
}

} // namespace platform

namespace platform {

PhysicalKey hintKey(Action a, PhysicalKey usual)
{
    const KeyBindings& b = activeBindings();
    // The usual key wins while it still belongs to a: after the player bound W in place of the Up
    // arrow, the hint for Up names W, the first filled slot.
    if (b.actionOf(usual) == int(a))
        return usual;
    for (const PhysicalKey& k : b.of(a))
        if (!k.isNull())
            return k;
    // An action with no key at all falls back to usual.
    return usual;
}

} // namespace platform
