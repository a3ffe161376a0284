// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed text the game shows in the brush font leaves ink for each of its characters: a character the
// brush font draws blank (閻, ！, ＋ …) must come from the fallback font.
#include "frontend/endingwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/storywindow.h"
#include "frontend/sequelnotice.h"
#include "frontend/pagetexts.h"
#include "game/captions.h"
#include "game/playwindow.h"
#include "platform/desktop/ui.h"
#include "scores/halloffame.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

bool isBrush(const QFont& f)
{
    // Only the family is compared, so every pixel size and weight of the brush font counts.
    return f.family() == platform::font::Brush;
}

// Texts by the font they are shown in, keyed by the font's pixel size and weight.
struct Texts {
    // Texts are grouped by pixel size and weight. emplace keeps the first font seen for a key, so
    // every text in that group is drawn with that first font.
    std::map<std::pair<int, bool>, QFont> fonts;
    std::map<std::pair<int, bool>, QStringList> texts;

    void add(const QFont& f, const QString& text)
    {
        const auto key = std::make_pair(f.pixelSize(), f.bold());
        fonts.emplace(key, f);
        texts[key] << text;
    }
    void addLabelsOf(const QWidget& w)
    {
        // findChildren searches the whole widget tree. Labels in other fonts and empty labels are
        // skipped.
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (isBrush(l->font()) && !l->text().isEmpty())
                add(l->font(), l->text());
    }
};

// Labels are drawn red on black below, so ink is the number of pixels whose red channel is above
// 128.
int inkOf(const QImage& img)
{
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += qRed(img.pixel(x, y)) > 128;
    return ink;
}

} // namespace

TEST(BrushTexts, everyCharacterOfEveryFixedTextLeavesInk)
{
    TestEnv env;
    Texts all;

    TitleWindow op;
    op.load();
    all.addLabelsOf(op);
    SequelNotice sequel;
    sequel.load();
    all.addLabelsOf(sequel);
    HallOfFame fame;
    fame.load();
    all.addLabelsOf(fame);
    game::PlayWindow play;
    all.addLabelsOf(play);

    StoryWindow story;
    story.load();
    ASSERT_TRUE(isBrush(story.textLabel()->font()));
    for (int page = 0; page < frontend::StoryPages; ++page)
        all.add(story.textLabel()->font(), frontend::storyText(page));
    EndingWindow ending;
    ending.load();
    all.addLabelsOf(ending);
    const QFont endingFont = ending.textLabel()->font();
    ASSERT_TRUE(isBrush(endingFont));
    // endingText reports pages without text by returning false; those pages add nothing.
    for (int page = 0; page <= frontend::EndingLastPage; ++page) {
        QString text;
        if (frontend::endingText(page, text))
            all.add(endingFont, text);
    }
    const QFont centre = platform::makeFont(platform::font::Brush, 18);
    // Centre messages are checked for stages 1..25 in both normal and reverse mode.
    for (const bool reverse : {false, true}) {
        for (int16_t stage = 1; stage <= 25; ++stage) {
            all.add(centre, game::startMessage(stage, reverse));
            all.add(centre, game::restartMessage(stage, reverse));
            all.add(centre, game::clearMessage(stage, reverse));
        }
    }
    all.add(centre, game::DeadMessage);
    all.add(centre, game::GameOverMessage);

    int checked = 0;
    // Within one font group each distinct non-space character is drawn once, alone and centred in
    // an 80 x 80 label, whichever text it first appears in.
    for (const auto& [key, texts] : all.texts) {
        QSet<char32_t> seen;
        for (const QString& text : texts) {
            for (const char32_t c : text.toUcs4()) {
                if (QChar::isSpace(c) || seen.contains(c))
                    continue;
                seen.insert(c);
                // Drawn the way every label draws: through the application's style.
                QWidget parent;
                parent.resize(80, 80);
                QLabel* l = platform::makeLabel(&parent, QString::fromUcs4(&c, 1), {0, 0, 80, 80}, all.fonts.at(key),
                                                Qt::red, Qt::black, Qt::AlignCenter);
                EXPECT_GT(inkOf(l->grab().toImage()), 0)
                    << QString::fromUcs4(&c, 1).toStdString() << " at " << key.first << " px in \"" << text.toStdString()
                    << "\"";
                ++checked;
            }
        }
    }
    // More than 150 drawn characters shows the windows really supplied their texts, so the test
    // cannot pass on an empty collection.
    EXPECT_GT(checked, 150);
}
