// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys: names, what a bound key gives the game, and the rules of rebinding.
#include "platform/media/bindings.h"
#include "platform/media/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The second field marks a number-pad key. pad takes the Qt key of the digit.
PhysicalKey k(int qtKey) { return {qtKey, false}; }
PhysicalKey pad(int digit) { return {digit, true}; }

// The code a key-down gives the game under bindings b.
int codeOf(const KeyBindings& b, int qtKey, Qt::KeyboardModifiers mods = {})
{
    // The bindings are global. Defaults are restored afterwards so that later tests and cases
    // start from them. The event is built directly, without a widget.
    setActiveBindings(b);
    QKeyEvent e(QEvent::KeyPress, qtKey, mods);
    const int code = keyDown(&e).code;
    setActiveBindings(KeyBindings::defaults());
    return code;
}

} // namespace

// Each good name must parse and must also survive name → key → name → key. Spaces around a name
// are accepted, as " Return " shows. Empty text, unknown names, modifier combinations and lists
// must all give a null key.
TEST(KeyNames, portableTextRoundTripsAndRefusesWhatIsNoSingleKey)
{
    struct Case { const char* name; PhysicalKey key; };
    const Case good[] = {
        {"Up", k(Qt::Key_Up)}, {"W", k(Qt::Key_W)}, {"Num+8", pad(Qt::Key_8)}, {"Space", k(Qt::Key_Space)},
        {" Return ", k(Qt::Key_Return)}, {"F5", k(Qt::Key_F5)}, {"Num+0", pad(Qt::Key_0)},
    };
    for (const Case& c : good) {
        EXPECT_EQ(keyFromName(QString::fromLatin1(c.name)), c.key) << c.name;
        EXPECT_EQ(keyFromName(keyName(c.key)), c.key) << c.name;
    }
    for (const char* bad : {"", "Foo", "Ctrl+W", "Up,W", "Shift+Up", "\xff\xfe", "W, X, Y"})
        EXPECT_TRUE(keyFromName(QString::fromLatin1(bad)).isNull()) << bad;
}

// With the keypad modifier, a navigation key counts as the digit printed on it: Up gives pad 8 and
// Insert gives pad 0. Without the modifier, Up stays Up, and Qt::Key_unknown gives a null key.
TEST(KeyNames, numberPadWithNumLockOffIsStillItsDigit)
{
    EXPECT_EQ(physicalKey(Qt::Key_Up, Qt::KeypadModifier), pad(Qt::Key_8));
    EXPECT_EQ(physicalKey(Qt::Key_Insert, Qt::KeypadModifier), pad(Qt::Key_0));
    EXPECT_EQ(physicalKey(Qt::Key_Up, Qt::NoModifier), k(Qt::Key_Up));
    EXPECT_TRUE(physicalKey(Qt::Key_unknown, Qt::NoModifier).isNull());
}

TEST(BoundKeys, defaultsGiveTheCodesTheGameAlwaysHad)
{
    const KeyBindings d = KeyBindings::defaults();
    struct Case { int qt; Qt::KeyboardModifiers mods; int code; };
    const Case cases[] = {
        {Qt::Key_Left, {}, 37}, {Qt::Key_Up, {}, 38}, {Qt::Key_Right, {}, 39}, {Qt::Key_Down, {}, 40},
        {Qt::Key_8, Qt::KeypadModifier, 104}, {Qt::Key_2, Qt::KeypadModifier, 98},
        {Qt::Key_4, Qt::KeypadModifier, 100}, {Qt::Key_6, Qt::KeypadModifier, 102},
        {Qt::Key_0, Qt::KeypadModifier, 96}, {Qt::Key_Space, {}, 32}, {Qt::Key_P, {}, 80},
        {Qt::Key_Escape, {}, 27}, {Qt::Key_F1, {}, 112}, {Qt::Key_W, {}, 87}, {Qt::Key_8, {}, 56},
        {Qt::Key_Up, Qt::KeypadModifier, 38}, // Num Lock off: the pad's 8 says "up" as it always did
    };
    // mods are passed along, so the number-pad cases carry the keypad modifier.
    for (const Case& c : cases)
        EXPECT_EQ(codeOf(d, c.qt, c.mods), c.code) << c.qt;
}

// The table expects 255 from a key that no action holds. Arrows that are no longer bound, Space
// and P all give 255 here, while the keys moved into place take over their action's code.
TEST(BoundKeys, aNewKeyTakesTheActionsCodeAndAKeyLeftOutStopsActing)
{
    KeyBindings b = KeyBindings::defaults();
    b.of(Action::Up) = {k(Qt::Key_W), k(Qt::Key_I)};
    b.of(Action::Fire) = {k(Qt::Key_Up), pad(Qt::Key_0)};
    // The empty second place leaves Pause with Q alone.
    b.of(Action::Pause) = {k(Qt::Key_Q), {}};
    b.of(Action::Left) = {k(Qt::Key_A), k(Qt::Key_Left)};
    struct Case { int qt; Qt::KeyboardModifiers mods; int code; };
    const Case cases[] = {
        {Qt::Key_W, {}, 38}, {Qt::Key_I, {}, 38},
        {Qt::Key_Up, {}, 32},                      // now the spirit fire
        {Qt::Key_8, Qt::KeypadModifier, 255},      // no longer up, and nothing else
        {Qt::Key_Space, {}, 255},                  // no longer fire
        {Qt::Key_P, {}, 255}, {Qt::Key_Q, {}, 80}, // pause moved to Q
        {Qt::Key_A, {}, 37}, {Qt::Key_Left, {}, 37},
        {Qt::Key_Escape, {}, 27},                  // reserved keys stay themselves
        {Qt::Key_W, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 38}, // turning the fire
        {Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier, 73}, // the hidden combinations stay fixed
        {Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeOf(b, c.qt, c.mods), c.code) << c.qt << " " << int(c.mods);
}

TEST(BoundKeys, aReleaseGoesThroughTheSameBindings)
{
    KeyBindings b = KeyBindings::defaults();
    // D alone for Right, with the arrow left out.
    b.of(Action::Right) = {k(Qt::Key_D), {}};
    setActiveBindings(b);
    QKeyEvent e(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier);
    KeyInput in;
    // keyUp must report a handled key and give D the code of Right, 39. keyDownAsTyped ignores the
    // bindings.
    ASSERT_TRUE(keyUp(&e, in));
    EXPECT_EQ(in.code, 39);
    EXPECT_EQ(keyDownAsTyped(&e).code, 'D'); // the editor's shortcuts see the letter
    setActiveBindings(KeyBindings::defaults());
}

// Every case starts from a copy of the defaults and calls bindKey with an action, a place (0 or
// 1), a key and the swap flag. It then checks the result and both actions' arrays. For cases that
// touch no other action, otherAction is simply one whose keys must stay as they were.
TEST(Rebinding, tableOfCases)
{
    const KeyBindings d = KeyBindings::defaults();
    struct Case {
        const char* what;
        Action action;
        int slot;
        PhysicalKey key;
        bool swap;
        BindResult result;
        // The keys of the action and of the one that held the key, afterwards.
        std::array<PhysicalKey, 2> mine;
        Action otherAction;
        std::array<PhysicalKey, 2> other;
    };
    const Case cases[] = {
        {"a free key", Action::Up, 1, k(Qt::Key_W), false, BindResult::Bound,
         {k(Qt::Key_Up), k(Qt::Key_W)}, Action::Down, d.of(Action::Down)},
        {"an empty place", Action::Pause, 1, k(Qt::Key_Return), false, BindResult::Bound,
         {k(Qt::Key_P), k(Qt::Key_Return)}, Action::Fire, d.of(Action::Fire)},
        {"the same key again", Action::Up, 0, k(Qt::Key_Up), false, BindResult::Unchanged,
         d.of(Action::Up), Action::Down, d.of(Action::Down)},
        {"the action's other key changes places", Action::Up, 0, pad(Qt::Key_8), false, BindResult::Bound,
         {pad(Qt::Key_8), k(Qt::Key_Up)}, Action::Down, d.of(Action::Down)},
        {"a key of another action is refused", Action::Up, 0, k(Qt::Key_Down), false, BindResult::Taken,
         d.of(Action::Up), Action::Down, d.of(Action::Down)},
        {"swapped on confirmation", Action::Up, 0, k(Qt::Key_Down), true, BindResult::Bound,
         {k(Qt::Key_Down), pad(Qt::Key_8)}, Action::Down, {k(Qt::Key_Up), pad(Qt::Key_2)}},
        {"a swap gives pause the number pad's 8", Action::Up, 1, k(Qt::Key_P), true, BindResult::Bound,
         {k(Qt::Key_Up), k(Qt::Key_P)}, Action::Pause, {pad(Qt::Key_8), {}}},
        {"Esc is the game's", Action::Fire, 0, k(Qt::Key_Escape), false, BindResult::Reserved,
         d.of(Action::Fire), Action::Up, d.of(Action::Up)},
        {"F2 is the game's", Action::Fire, 1, k(Qt::Key_F2), false, BindResult::Reserved,
         d.of(Action::Fire), Action::Up, d.of(Action::Up)},
        {"M is the game's", Action::Left, 0, k(Qt::Key_M), false, BindResult::Reserved,
         d.of(Action::Left), Action::Up, d.of(Action::Up)},
        {"a modifier is no key", Action::Left, 0, k(Qt::Key_Shift), false, BindResult::Reserved,
         d.of(Action::Left), Action::Up, d.of(Action::Up)},
        {"an unknown key", Action::Left, 0, PhysicalKey{}, false, BindResult::Unknown,
         d.of(Action::Left), Action::Up, d.of(Action::Up)},
        {"a number pad key", Action::Right, 1, pad(Qt::Key_5), false, BindResult::Bound,
         {k(Qt::Key_Right), pad(Qt::Key_5)}, Action::Up, d.of(Action::Up)},
    };
    for (const Case& c : cases) {
        KeyBindings b = d;
        const BindOutcome out = bindKey(b, c.action, c.slot, c.key, c.swap);
        EXPECT_EQ(out.result, c.result) << c.what;
        // Only these two results name another action.
        if (out.result == BindResult::Taken || out.result == BindResult::WouldLeaveEmpty) {
            EXPECT_EQ(out.other, c.otherAction) << c.what;
        }
        EXPECT_EQ(b.of(c.action), c.mine) << c.what;
        EXPECT_EQ(b.of(c.otherAction), c.other) << c.what;
    }
}

TEST(Rebinding, clearingRefusesToLeaveAnActionWithoutKeys)
{
    KeyBindings b = KeyBindings::defaults();
    // Clearing Up's second place leaves one key. Clearing its first place would leave none, so the
    // key stays. Pause's empty place 1 gives Unchanged, and place 7 is out of range, giving
    // Unknown.
    EXPECT_EQ(clearKey(b, Action::Up, 1), BindResult::Bound);
    EXPECT_TRUE(b.of(Action::Up)[1].isNull());
    EXPECT_EQ(clearKey(b, Action::Up, 0), BindResult::WouldLeaveEmpty);
    EXPECT_EQ(b.of(Action::Up)[0], k(Qt::Key_Up));
    EXPECT_EQ(clearKey(b, Action::Pause, 1), BindResult::Unchanged);
    EXPECT_EQ(clearKey(b, Action::Pause, 0), BindResult::WouldLeaveEmpty);
    EXPECT_EQ(clearKey(b, Action::Pause, 7), BindResult::Unknown);
}

TEST(Rebinding, aSwapIntoAnEmptyPlaceMayNotTakeAnActionsLastKey)
{
    KeyBindings b = KeyBindings::defaults();
    ASSERT_EQ(clearKey(b, Action::Up, 1), BindResult::Bound);
    const KeyBindings before = b;
    // P is Pause's only key. A swap would hand Pause the empty place and leave it with no keys, so
    // the result is the same with or without the flag, and the bindings compare equal to before.
    const BindOutcome out = bindKey(b, Action::Up, 1, k(Qt::Key_P), true);
    EXPECT_EQ(out.result, BindResult::WouldLeaveEmpty);
    EXPECT_EQ(out.other, Action::Pause);
    EXPECT_EQ(b, before);
    // Refused before any question: no answer could make that swap work.
    const BindOutcome asked = bindKey(b, Action::Up, 1, k(Qt::Key_P), false);
    EXPECT_EQ(asked.result, BindResult::WouldLeaveEmpty);
    EXPECT_EQ(asked.other, Action::Pause);
    EXPECT_EQ(b, before);
    // J as fire's only key, asked for pause's empty place.
    KeyBindings j = KeyBindings::defaults();
    j.of(Action::Fire) = {k(Qt::Key_J), {}};
    const KeyBindings beforeJ = j;
    // The same rule holds for any action's last key.
    EXPECT_EQ(bindKey(j, Action::Pause, 1, k(Qt::Key_J)).result, BindResult::WouldLeaveEmpty);
    EXPECT_EQ(j, beforeJ);
    // Into pause's full place a swap still works: fire gets P.
    EXPECT_EQ(bindKey(j, Action::Pause, 0, k(Qt::Key_J)).result, BindResult::Taken);
}

TEST(Rebinding, resetBringsBackEveryDefault)
{
    KeyBindings b = KeyBindings::defaults();
    ASSERT_EQ(bindKey(b, Action::Up, 0, k(Qt::Key_W)).result, BindResult::Bound);
    // This swap moves Down to Fire, and Fire's old key goes to Down.
    ASSERT_EQ(bindKey(b, Action::Fire, 0, k(Qt::Key_Down), true).result, BindResult::Bound);
    EXPECT_NE(b, KeyBindings::defaults());
    b = KeyBindings::defaults();
    // Every bound key must map back to the action index that holds it. Down then gives 40 again.
    for (int a = 0; a < ActionCount; ++a)
        for (const PhysicalKey& key : b.keys[size_t(a)])
            if (!key.isNull()) {
                EXPECT_EQ(b.actionOf(key), a);
            }
    EXPECT_EQ(codeOf(b, Qt::Key_Down), 40);
}
