// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks. Japanese is the source of every text and needs no file; another
// language is a Qt translation (kuronemu_<code>.qm) in the i18n folder beside the pictures and sounds.
// The choice is made once at start: --lang, else ui/language in the settings file, else Japanese.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace platform {

inline const QString Japanese = QStringLiteral("ja");
inline const QString English = QStringLiteral("en");

// The languages the game offers, Japanese first.
const QStringList& languages();
// A language's name in that language ("日本語", "English"), as a chooser shows it.
QString languageName(const QString& code);
bool isLanguage(const QString& code);

// The value of --lang (as "--lang X" or "--lang=X") in a command line, empty when not given.
QString languageArgument(const QStringList& arguments);
// The language of this start: the argument when it names one, else the settings file's, else Japanese.
QString chooseLanguage(const QString& argument);

// Puts the translation of code into the running application (one must exist) and makes it the current
// language; Japanese removes any. False, with Japanese kept, when the translation cannot be loaded.
bool installLanguage(const QString& code);
QString currentLanguage();
// Where the translation of code is looked for: the i18n folder of the shipped assets.
QString translationFile(const QString& code);

// A text looked up in the current language each time it is used: for constants and tables made before
// any translation is loaded. Written as {"Context", QT_TRANSLATE_NOOP("Context", "日本語")} so that the
// translation tools find it.
struct LateText {
    const char* context;
    const char* source;
    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
    friend bool operator==(const QString& a, const LateText& b) { return a == b.text(); }
    friend QString operator+(const QString& a, const LateText& b) { return a + b.text(); }
    friend QString operator+(const LateText& a, const QString& b) { return a.text() + b; }
};

// A --lang of a later start than the last Save; empty when there is none.
QString commandLineLanguage();
// Keeps a language from the command line for the next starts, in the state file until the next Save.
void rememberLanguage(const QString& code);
// The language of the next start without --lang: the last --lang after the last Save, else the settings'.
QString rememberedLanguage();
// The language the settings keep for the next start: the file's at start, then what was saved.
QString storedLanguage();
void setStoredLanguage(const QString& code);

} // namespace platform
