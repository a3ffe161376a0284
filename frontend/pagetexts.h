// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the story and the ending, page by page.

#include <QString>

namespace frontend {

constexpr int StoryPages = 12;     // pages 0..11; the step after page 11 closes the story
constexpr int StoryPicturePage = 9; // the picture shows from this page on
constexpr int StoryCentredPage = 10;
QString storyText(int page);

constexpr int EndingLastPage = 15; // the step after it closes the ending
// The ending's text of a page; false for a page that leaves the text as it was.
bool endingText(int page, QString& text);

inline const QString HintText = QStringLiteral("タイトル画面で、「ＣＴＲＬ＋ＳＨＩＦＴ＋Ｕ」を押すと何かが起こる！！");
inline const QString HintFileName = QStringLiteral("裏技.TXT");

} // namespace frontend
