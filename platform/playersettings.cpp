// SPDX-License-Identifier: GPL-3.0-or-later
#include "playersettings.h"

#include "language.h"
#include "sound.h"

#include <cstdio>
#include <QCoreApplication>

namespace platform {

namespace {

// Indexed by the Action and PadRole values in settingsKey, so each array's order fixes the stored
// name: Action(0) is kept under keys/up and PadRole(0) under pad/fire.
const char* const ActionNames[ActionCount] = {"up", "down", "left", "right", "fire", "pause"};
const char* const PadRoleNames[PadRoleCount] = {"fire", "pause", "back"};

// A translatable warning naming the key and the rejected text. Every reader below adds it to the
// problems list when it refuses a value.
QString badValue(const QString& key, const QString& value)
{
    return QCoreApplication::translate("Settings", "設定 %1 の値「%2」は使えないため、既定の値を使います。").arg(key, value);
}

// A key's names as written: a list when QSettings took the commas for one, else one text to split.
QStringList namesOf(const QVariant& v)
{
    const QStringList raw = v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(u',');
    // Each name is trimmed, so a stored "A, B" gives the names "A" and "B" whichever of the two
    // forms QSettings returned.
    QStringList names;
    for (const QString& n : raw)
        names << n.trimmed();
    return names;
}

// The player's keys for one action, or nothing when any of them is wrong.
bool parseKeys(const QStringList& names, const KeyBindings& taken, std::array<PhysicalKey, KeysPerAction>& out)
{
    // An action with no names, or with more names than it has slots, is refused as a whole.
    if (names.isEmpty() || names.size() > KeysPerAction)
        return false;
    // Cleared first so that the slots after the last name stay null, which writePlayerSettings
    // skips.
    out = {};
    for (int i = 0; i < names.size(); ++i) {
        const PhysicalKey k = keyFromName(names[i]);
        // A name is refused when it is unknown, reserved, already bound to an action in taken, or
        // when the second name repeats the first. One bad name fails the whole action.
        if (k.isNull() || isReservedKey(k) || taken.actionOf(k) >= 0 || (i == 1 && k == out[0]))
            return false;
        out[size_t(i)] = k;
    }
    return true;
}

void readKeys(const QSettings& file, ReadSettings& r)
{
    const KeyBindings defaults = KeyBindings::defaults();
    KeyBindings b;
    // Marks the actions whose file value was accepted; only those skip the default pass.
    std::array<bool, ActionCount> given{};
    // The player's own values first, so that a default never pushes out a key they chose.
    for (int a = 0; a < ActionCount; ++a) {
        const QString key = settingsKey(Action(a));
        if (!file.contains(key))
            continue;
        const QStringList names = namesOf(file.value(key));
        // taken is b itself, which holds the actions accepted so far. A key the file gave an
        // earlier action therefore makes a later action's value fail.
        given[size_t(a)] = parseKeys(names, b, b.keys[size_t(a)]);
        if (!given[size_t(a)]) {
            b.keys[size_t(a)] = {};
            r.problems << badValue(key, names.join(QStringLiteral(", ")));
        }
    }
    for (int a = 0; a < ActionCount; ++a) {
        if (given[size_t(a)])
            continue;
        // slot packs the default keys that are still free to the front. If an action's first
        // default is already bound and a later one is free, the later one lands in slot 0.
        int slot = 0;
        for (const PhysicalKey& k : defaults.keys[size_t(a)])
            if (!k.isNull() && b.actionOf(k) < 0)
                b.keys[size_t(a)][size_t(slot++)] = k;
        // With no default key left, the action would have no key at all. All the player's choices
        // are dropped for the full default table, and the loop stops.
        if (slot == 0) {
            r.problems << QCoreApplication::translate("Settings", "設定 %1 のキーがほかの動作と重なって残らないため、すべてのキーを既定に戻します。")
                              .arg(settingsKey(Action(a)));
            b = defaults;
            break;
        }
    }
    r.settings.keys = b;
}

void readPad(const QSettings& file, ReadSettings& r)
{
    const PadButtons defaults;
    PadButtons p;
    std::array<bool, PadRoleCount> given{};
    // Only roles already settled count, so a default not yet placed in p cannot block a button the
    // player chose.
    const auto taken = [&](const QString& name) {
        for (int i = 0; i < PadRoleCount; ++i)
            if (given[size_t(i)] && p.button[size_t(i)] == name)
                return true;
        return false;
    };
    for (int i = 0; i < PadRoleCount; ++i) {
        const QString key = settingsKey(PadRole(i));
        if (!file.contains(key))
            continue;
        const QString name = file.value(key).toString().trimmed();
        // A button must be a known pad name and not already taken by an earlier role. Otherwise it
        // is reported, and the role waits for its default.
        if (padButtonNames().contains(name) && !taken(name)) {
            p.button[size_t(i)] = name;
            given[size_t(i)] = true;
        } else {
            r.problems << badValue(key, name);
        }
    }
    for (int i = 0; i < PadRoleCount; ++i) {
        if (given[size_t(i)])
            continue;
        // A default that collides with the player's button cannot go elsewhere. The whole pad goes
        // back to defaults, dropping the player's buttons too.
        if (taken(defaults.button[size_t(i)])) {
            r.problems << QCoreApplication::translate("Settings", "設定 %1 のボタンがほかの役目と重なるため、パッドのボタンをすべて既定に戻します。")
                              .arg(settingsKey(PadRole(i)));
            p = defaults;
            break;
        }
        p.button[size_t(i)] = defaults.button[size_t(i)];
        given[size_t(i)] = true;
    }
    r.settings.pad = p;
}

void readSound(const QSettings& file, ReadSettings& r)
{
    const QString volumeKey = QStringLiteral("sound/volume"), mutedKey = QStringLiteral("sound/muted");
    if (file.contains(volumeKey)) {
        const QString text = file.value(volumeKey).toString().trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        // Whole numbers from 0 to 100 only: "75" is taken, while "101", "-1" or "75%" are refused
        // and the starting value stays.
        if (ok && v >= 0 && v <= 100)
            r.settings.volume = v;
        else
            r.problems << badValue(volumeKey, text);
    }
    if (file.contains(mutedKey)) {
        const QString text = file.value(mutedKey).toString().trimmed();
        // Only the exact words true and false after trimming are taken; "True", "1" or "yes" are
        // refused.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            r.settings.muted = text == QLatin1String("true");
        else
            r.problems << badValue(mutedKey, text);
    }
}

void readLanguage(const QSettings& file, ReadSettings& r)
{
    const QString key = QStringLiteral("ui/language");
    if (!file.contains(key))
        return;
    const QString text = file.value(key).toString().trimmed();
    if (isLanguage(text))
        r.settings.language = text;
    else
        r.problems << badValue(key, text);
}

// The language kept for the next start: the file's at start, then what the settings window saved.
QString storedLanguage = Japanese;

} // namespace

QString settingsKey(Action a)
{
    return QStringLiteral("keys/") + QLatin1String(ActionNames[int(a)]);
}

QString settingsKey(PadRole r)
{
    return QStringLiteral("pad/") + QLatin1String(PadRoleNames[int(r)]);
}

// Runs the readers in a fixed order, so the problem lines come keys first, then pad, sound and
// language. Nothing is applied here.
ReadSettings readPlayerSettings(const QSettings& file)
{
    ReadSettings r;
    readKeys(file, r);
    readPad(file, r);
    readSound(file, r);
    readLanguage(file, r);
    return r;
}

void writePlayerSettings(QSettings& file, const PlayerSettings& p)
{
    for (int a = 0; a < ActionCount; ++a) {
        QStringList names;
        // Null slots are skipped. An action with one key is written as plain text rather than a
        // one-item list, and namesOf reads either form back.
        for (const PhysicalKey& k : p.keys.keys[size_t(a)])
            if (!k.isNull())
                names << keyName(k);
        if (names.size() == 1)
            file.setValue(settingsKey(Action(a)), names.front());
        else
            file.setValue(settingsKey(Action(a)), names);
    }
    for (int i = 0; i < PadRoleCount; ++i)
        file.setValue(settingsKey(PadRole(i)), p.pad.button[size_t(i)]);
    file.setValue(QStringLiteral("sound/volume"), p.volume);
    file.setValue(QStringLiteral("sound/muted"), p.muted);
    file.setValue(QStringLiteral("ui/language"), p.language);
    file.sync();
}

QSettings gameSettingsFile()
{
    // Named explicitly: the same file is read before the application object exists.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kuronemu"),
                     QStringLiteral("kuronemu"));
}

PlayerSettings currentPlayerSettings()
{
    // Keys, pad and sound come from the live platform state. The language comes from
    // storedLanguage, which applyPlayerSettings and rememberLanguage keep.
    return {activeBindings(), activePadButtons(), soundVolume(), soundMuted(), storedLanguage};
}

void applyPlayerSettings(const PlayerSettings& p)
{
    setActiveBindings(p.keys);
    setActivePadButtons(p.pad);
    setSoundVolume(p.volume);
    setSoundMuted(p.muted);
    storedLanguage = p.language;
}

void rememberLanguage(const QString& code)
{
    // Only the language key is set, and every other setting in the file stays as it is. The change
    // reaches disk when the local QSettings is destroyed.
    storedLanguage = code;
    QSettings file = gameSettingsFile();
    file.setValue(QStringLiteral("ui/language"), code);
}

void applyPlayerSettingsAtStart()
{
    // The settings are applied whatever their problems. Each problem line goes to standard error
    // with the program prefix, in the local 8-bit encoding.
    const ReadSettings r = readPlayerSettings(gameSettingsFile());
    applyPlayerSettings(r.settings);
    for (const QString& line : r.problems)
        std::fprintf(stderr, "kuronemu: %s\n", line.toLocal8Bit().constData());
}

} // namespace platform
