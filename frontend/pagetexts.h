// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the story and the ending, page by page.

#include <QString>
#include <QtGlobal>

namespace frontend {

constexpr int StoryPages = 12;     // pages 0..11; the step after page 11 closes the story
constexpr int StoryPicturePage = 9; // the picture shows from this page on
constexpr int StoryCentredPage = 10;
QString storyText(int page);

constexpr int EndingLastPage = 15; // the step after it closes the ending
// The ending's text of a page; false for a page that leaves the text as it was.
bool endingText(int page, QString& text);

// The hint is written to the hint file as it is, in Japanese whatever the language: files never depend
// on it. The box that shows it speaks the player's language (hintMessage).
inline constexpr const char* HintSource =
    QT_TRANSLATE_NOOP("Sequel", "タイトル画面で、「ＣＴＲＬ＋ＳＨＩＦＴ＋Ｕ」を押すと何かが起こる！！");
inline const QString HintText = QString::fromUtf8(HintSource);
QString hintMessage();
inline const QString HintFileName = QStringLiteral("裏技.TXT");

} // namespace frontend
