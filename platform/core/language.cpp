// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/language.h"

#include "platform/core/paths.h"
#include "platform/core/settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

// Stays Japanese unless installLanguage loads another language's translation.
QString current = Japanese;
// Owned here and kept alive while installed, since QCoreApplication only keeps a pointer to it.
std::unique_ptr<QTranslator> translator;

} // namespace

const QStringList& languages()
{
    static const QStringList all{Japanese, English};
    return all;
}

QString languageName(const QString& code)
{
    if (code == English)
        return QStringLiteral("English");
    return QStringLiteral("日本語");
}

bool isLanguage(const QString& code)
{
    return languages().contains(code);
}

QString languageArgument(const QStringList& arguments)
{
    QString found;
    // Starts at 1 to skip the program's name; "--" ends the options, and a later --lang overrides
    // an earlier one, so "--lang en --lang=JA" gives "ja".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        // A "--lang" at the very end, with no value after it, is ignored.
        if (a == QLatin1String("--lang") && i + 1 < arguments.size())
            found = arguments[++i];
        else if (a.startsWith(QLatin1String("--lang=")))
            found = a.mid(7);
    }
    // Codes are lower case; a player typing EN means the same language.
    return found.toLower();
}

QString chooseLanguage(const QString& argument)
{
    if (isLanguage(argument))
        return argument;
    const QString stored = rememberedLanguage();
    return isLanguage(stored) ? stored : Japanese;
}

QString translationFile(const QString& code)
{
    return QDir(assetDir()).filePath(QStringLiteral("i18n/kuronemu_%1.qm").arg(code));
}

bool installLanguage(const QString& code)
{
    // The old translation is removed first, so every path below, a failed load included, leaves
    // Japanese running.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    current = Japanese;
    // Japanese needs no file and succeeds; an unknown code installs nothing and fails.
    if (code == Japanese || !isLanguage(code))
        return code == Japanese;
    auto t = std::make_unique<QTranslator>();
    // On failure t is destroyed here and current stays Japanese.
    if (!t->load(translationFile(code)) || !QCoreApplication::installTranslator(t.get()))
        return false;
    translator = std::move(t);
    current = code;
    return true;
}

QString currentLanguage()
{
    return current;
}

namespace {

// The language kept for the next start: the file's at start, then what the settings window saved.
QString g_storedLanguage = QStringLiteral("ja");

} // namespace

QString commandLineLanguage()
{
    // A stored value that names no offered language counts as none.
    const QString code = gameStateFile().value(QString::fromLatin1(CommandLineLanguageKey)).toString().trimmed();
    return isLanguage(code) ? code : QString();
}

void rememberLanguage(const QString& code)
{
    g_storedLanguage = code;
    // The folder is made first so that QSettings can write the state file into it.
    QDir().mkpath(QFileInfo(gameStateFilePath()).absolutePath());
    QSettings state = gameStateFile();
    state.setValue(QString::fromLatin1(CommandLineLanguageKey), code);
}

QString rememberedLanguage()
{
    // A --lang kept in the state file wins over the settings file's language.
    const QString fromCommandLine = commandLineLanguage();
    if (!fromCommandLine.isEmpty())
        return fromCommandLine;
    const QString saved = gameSettingsFile().value(QString::fromLatin1(LanguageKey)).toString().trimmed();
    return isLanguage(saved) ? saved : Japanese;
}

QString storedLanguage()
{
    return g_storedLanguage;
}

void setStoredLanguage(const QString& code)
{
    g_storedLanguage = code;
}

} // namespace platform
