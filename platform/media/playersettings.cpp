// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/playersettings.h"

#include "platform/core/settingsfiles.h"
#include "platform/core/language.h"
#include "platform/media/sound.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// Indexed by int(Action) and int(PadRole), so the order must follow those enumerations:
// settingsKey reads the name at the value's position.
const char* const ActionNames[ActionCount] = {"up", "down", "left", "right", "fire", "pause"};
const char* const PadRoleNames[PadRoleCount] = {"fire", "pause", "back"};

QString badValue(const QString& key, const QString& value)
{
    return QCoreApplication::translate("Settings", "設定 %1 の値「%2」は使えないため、既定の値を使います。").arg(key, value);
}

// A key's names as written: a list when QSettings took the commas for one, else one text to split.
QStringList namesOf(const QVariant& v)
{
    // QSettings parses an unquoted value with commas into a list, so "Up, W" arrives as two names
    // and a single name as one text. Each name is trimmed, so spaces around the commas do not
    // matter.
    const QStringList raw = v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(u',');
    QStringList names;
    for (const QString& n : raw)
        names << n.trimmed();
    return names;
}

// The player's keys for one action, or nothing when any of them is wrong.
bool parseKeys(const QStringList& names, const KeyBindings& taken, std::array<PhysicalKey, KeysPerAction>& out)
{
    // Zero names, or more than KeysPerAction, are refused outright.
    if (names.isEmpty() || names.size() > KeysPerAction)
        return false;
    // Cleared first, so unused slots stay null when fewer names than slots are given.
    out = {};
    for (int i = 0; i < names.size(); ++i) {
        const PhysicalKey k = keyFromName(names[i]);
        // A key is refused when its name is unknown, when it is reserved, when an action in taken
        // already holds it, or when it repeats the first key.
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
    std::array<bool, ActionCount> given{};
    // The player's own values first, so that a default never pushes out a key they chose.
    for (int a = 0; a < ActionCount; ++a) {
        const QString key = settingsKey(Action(a));
        if (!file.contains(key))
            continue;
        const QStringList names = namesOf(file.value(key));
        // taken is the set being built, so a key claimed by an earlier action refuses the later
        // one. That later action then falls back to its defaults.
        given[size_t(a)] = parseKeys(names, b, b.keys[size_t(a)]);
        if (!given[size_t(a)]) {
            // Cleared because parseKeys may have filled some slots before refusing a later name.
            b.keys[size_t(a)] = {};
            r.problems << badValue(key, names.join(QStringLiteral(", ")));
        }
    }
    // Second pass: each action the player did not set gets those of its default keys that no
    // action holds yet, packed from slot 0.
    for (int a = 0; a < ActionCount; ++a) {
        if (given[size_t(a)])
            continue;
        int slot = 0;
        for (const PhysicalKey& k : defaults.keys[size_t(a)])
            if (!k.isNull() && b.actionOf(k) < 0)
                b.keys[size_t(a)][size_t(slot++)] = k;
        // Suppose none of an action's defaults are left, for example because the player bound "up"
        // to every default key of "down". Then the whole set is replaced by the defaults, and the
        // remaining actions are not looked at.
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
    // Only roles already settled count, so a role not yet given cannot block a name.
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
        // A name outside padButtonNames(), or one an earlier role already took, is reported. The
        // role is then left for its default.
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
        // A default that clashes with a button the player chose resets every role. For example,
        // pad/pause set to fire's default while fire is unset.
        if (taken(defaults.button[size_t(i)])) {
            r.problems << QCoreApplication::translate("Settings", "設定 %1 のボタンがほかの役目と重なるため、パッドのボタンをすべて既定に戻します。")
                              .arg(settingsKey(PadRole(i)));
            p = defaults;
            break;
        }
        p.button[size_t(i)] = defaults.button[size_t(i)];
        // Marked as given, so a later role's default is also checked against this one.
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
        // Only whole numbers from 0 to 100 are kept. "50.5", "-1" and "101" are reported, and the
        // default volume stays.
        if (ok && v >= 0 && v <= 100)
            r.settings.volume = v;
        else
            r.problems << badValue(volumeKey, text);
    }
    if (file.contains(mutedKey)) {
        const QString text = file.value(mutedKey).toString().trimmed();
        // Only the exact words true and false are accepted; "1" or "True" is reported and muted
        // keeps its default.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            r.settings.muted = text == QLatin1String("true");
        else
            r.problems << badValue(mutedKey, text);
    }
}

void readLanguage(const QSettings& file, ReadSettings& r)
{
    const QString key = QString::fromLatin1(LanguageKey);
    if (!file.contains(key))
        return;
    const QString text = file.value(key).toString().trimmed();
    // A value isLanguage refuses is reported, and the language keeps its default.
    if (isLanguage(text))
        r.settings.language = text;
    else
        r.problems << badValue(key, text);
}

// The server's address is kept as written, judged where it is used; here only what no address can be.
void readOnline(const QSettings& file, ReadSettings& r)
{
    const QString serverKey = QStringLiteral("online/server"), sendKey = QStringLiteral("online/send");
    if (file.contains(serverKey)) {
        const QString text = file.value(serverKey).toString().trimmed();
        bool control = false;
        for (const QChar c : text)
            control = control || c.unicode() < 0x20;
        // Any character below 0x20 (tab and line breaks among them) refuses the value, as does a
        // length above MaxServerAddressChars. The reported value is cut to that length, so a huge
        // one does not flood the message.
        if (text.size() <= MaxServerAddressChars && !control)
            r.settings.serverAddress = text;
        else
            r.problems << badValue(serverKey, text.left(MaxServerAddressChars));
    }
    if (file.contains(sendKey)) {
        const QString text = file.value(sendKey).toString().trimmed();
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            r.settings.sendRuns = text == QLatin1String("true");
        else
            r.problems << badValue(sendKey, text);
    }
}

// Values of the display that the settings window keeps; the start reads them where they are needed, and
// here they are only judged, so that a bad one is named with the others.
void checkDisplay(const QSettings& file, ReadSettings& r)
{
    const QString scaleKey = QStringLiteral("display/scale"), fullKey = QStringLiteral("display/fullscreen");
    if (file.contains(scaleKey)) {
        const QString text = file.value(scaleKey).toString().trimmed();
        bool ok = false;
        const int k = text.toInt(&ok);
        // Only reported: a scale outside 1 to MaxDisplayScale is named here but nothing is stored
        // in r.settings.
        if (!ok || k < 1 || k > MaxDisplayScale)
            r.problems << badValue(scaleKey, text);
    }
    if (file.contains(fullKey)) {
        const QString text = file.value(fullKey).toString().trimmed();
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            r.problems << badValue(fullKey, text);
    }
}

// Far more than any settings file the game writes; a larger one is judged by its start.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;

// Lines that are neither empty, a comment, a [section] nor key=value: the desktop's reader skips them
// without a word, so the player hears of them here.
void countUnreadableLines(const QByteArray& bytes, int& bad, int& first)
{
    int number = 0;
    // Counted from 1, so the number matches the line as an editor shows it. A final newline leaves
    // an empty last piece, which counts as fine.
    for (const QByteArray& raw : bytes.split('\n')) {
        ++number;
        // trimmed also drops a trailing \r, so files with CRLF line ends pass.
        const QByteArray line = raw.trimmed();
        bool control = false;
        for (char c : line)
            control = control || (static_cast<unsigned char>(c) < 0x20 && c != '\t');
        // A section needs at least one character between the brackets, and a key=value line needs
        // a non-blank key before the first '='. So "=x", " =x" and "[]" are unreadable.
        const bool fine = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']') && line.size() > 2) ||
                          (line.indexOf('=') > 0 && !line.left(line.indexOf('=')).trimmed().isEmpty());
        if (control || !fine) {
            ++bad;
            // first keeps the first bad line only because the caller starts it at 0. Line numbers
            // start at 1, so 0 means none yet.
            if (first == 0)
                first = number;
        }
    }
}

// A file that is there but cannot be read, or has lines that are no settings at all.
void checkFile(const QSettings& file, ReadSettings& r)
{
    const QFileInfo info(file.fileName());
    // A directory under the settings file's name is reported. A missing file gives no message at
    // all.
    if (info.exists() && !info.isFile())
        r.problems << QCoreApplication::translate("Settings", "設定ファイル %1 はファイルではないため、既定の設定を使います。").arg(file.fileName());
    else if (info.exists() && !info.isReadable())
        r.problems << QCoreApplication::translate("Settings", "設定ファイル %1 を読めないため、既定の設定を使います。").arg(file.fileName());
    else if (info.exists()) {
        QFile f(file.fileName());
        if (!f.open(QIODevice::ReadOnly)) {
            r.problems << QCoreApplication::translate("Settings", "設定ファイル %1 を読めないため、既定の設定を使います。").arg(file.fileName());
            return;
        }
        int bad = 0, first = 0;
        // Only the first MaxSettingsFileBytes, 1 MiB, are scanned, and lines beyond that are not
        // counted.
        countUnreadableLines(f.read(MaxSettingsFileBytes), bad, first);
        if (bad > 0)
            r.problems << QCoreApplication::translate("Settings", "設定ファイル %1 に設定として読めない行が %2 行あります（最初は %3 行目）。読めた設定だけを使います。")
                              .arg(file.fileName())
                              .arg(bad)
                              .arg(first);
    }
}

// The online choices, as the file had them at start and the settings window saved them since.
QString storedServer;
// Unlike the other settings, which are handed to their own modules, these two are held here.
// applyPlayerSettings writes them and currentPlayerSettings reads them back.
bool storedSendRuns = false;

} // namespace

QString settingsKey(Action a)
{
    // Action 0 gives "keys/up", from ActionNames[0].
    return QStringLiteral("keys/") + QLatin1String(ActionNames[int(a)]);
}

QString settingsKey(PadRole r)
{
    return QStringLiteral("pad/") + QLatin1String(PadRoleNames[int(r)]);
}

ReadSettings readPlayerSettings(const QSettings& file)
{
    // Starts from PlayerSettings' defaults, so each reader overwrites only what it accepts.
    ReadSettings r;
    // This order fixes the order of the problems: keys, pad, sound, language, online, display, and
    // the file's own state last.
    readKeys(file, r);
    readPad(file, r);
    readSound(file, r);
    readLanguage(file, r);
    readOnline(file, r);
    checkDisplay(file, r);
    checkFile(file, r);
    return r;
}

void writePlayerSettings(QSettings& file, const PlayerSettings& p)
{
    for (int a = 0; a < ActionCount; ++a) {
        QStringList names;
        for (const PhysicalKey& k : p.keys.keys[size_t(a)])
            if (!k.isNull())
                names << keyName(k);
        // One key is written as plain text, and two or more as a list, which QSettings stores with
        // commas; namesOf reads either form back. An action with no keys writes an empty list.
        if (names.size() == 1)
            file.setValue(settingsKey(Action(a)), names.front());
        else
            file.setValue(settingsKey(Action(a)), names);
    }
    for (int i = 0; i < PadRoleCount; ++i)
        file.setValue(settingsKey(PadRole(i)), p.pad.button[size_t(i)]);
    file.setValue(QStringLiteral("sound/volume"), p.volume);
    file.setValue(QStringLiteral("sound/muted"), p.muted);
    file.setValue(QString::fromLatin1(LanguageKey), p.language);
    file.setValue(QStringLiteral("online/server"), p.serverAddress);
    file.setValue(QStringLiteral("online/send"), p.sendRuns);
    // sync writes the file at once, rather than whenever QSettings would.
    file.sync();
}

PlayerSettings currentPlayerSettings()
{
    // Listed in PlayerSettings' field order, since the braces fill the fields by position.
    return {activeBindings(), activePadButtons(), soundVolume(), soundMuted(), storedLanguage(), storedServer,
            storedSendRuns};
}

void applyPlayerSettings(const PlayerSettings& p)
{
    setActiveBindings(p.keys);
    setActivePadButtons(p.pad);
    setSoundVolume(p.volume);
    setSoundMuted(p.muted);
    setStoredLanguage(p.language);
    storedServer = p.serverAddress;
    storedSendRuns = p.sendRuns;
}

void applyPlayerSettingsAtStart()
{
    ReadSettings r = readPlayerSettings(gameSettingsFile());
    // A language given on the command line wins over the file for this start. It is applied but
    // not written back, since only writePlayerSettings writes the file.
    if (const QString code = commandLineLanguage(); !code.isEmpty())
        r.settings.language = code;
    applyPlayerSettings(r.settings);
    for (const QString& line : r.problems)
        std::fprintf(stderr, "kuronemu: %s\n", line.toLocal8Bit().constData());
}

} // namespace platform
