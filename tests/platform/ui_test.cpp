// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/dialogs.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Fonts, gameFontNamesResolveToInstalledFonts)
{
    // Registers the bundled fonts first, so makeFont can resolve the game's font names to them.
    platform::installWindowFonts();
    struct Case { QString name; QString family; };
    // Each game font name must resolve to a specific installed family, not to whatever the system
    // would substitute.
    const Case cases[] = {
        {platform::font::Brush, QStringLiteral("AoyagiKouzanFontT")},
        {platform::font::PGothic, QStringLiteral("IPAPGothic")},
        {platform::font::Gothic, QStringLiteral("IPAGothic")},
        {platform::font::PMincho, QStringLiteral("IPAPMincho")},
    };
    for (const Case& c : cases) {
        const QFontInfo info(platform::makeFont(c.name, 18));
        EXPECT_EQ(info.family(), c.family) << c.name.toStdString();
        EXPECT_EQ(info.pixelSize(), 24); // 18 points at 96 dots to the inch
    }
}

TEST(Twips, outerSizesGiveClientAreas)
{
    // 9270 twips at 15 to the pixel is 618 pixels; a 9270×6255 outer size (618×417 pixels) leaves
    // a 612×392 client area, 6 pixels across and 25 down going to the frame.
    EXPECT_EQ(platform::twipsToPixels(9270), 618);
    EXPECT_EQ(platform::clientSizeFromTwips(9270, 6255), QSize(612, 392));
}

// The program's own boxes ("Rank in!" among them): the game's black look, the texts exactly as given,
// centred over the game's window even when no window has the keyboard, and answered with Enter.
TEST(GameDialogs, lookLikeTheGameAndOpenOverItsWindow)
{
    platform::setDialogs(nullptr);
    QWidget game;
    game.resize(300, 200);
    // Places the game window near the top left of the screen's available area, so the box's centre
    // can be compared with the game's.
    game.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(60, 50));
    game.show();
    struct Seen {
        QString title;
        QPoint centre;
        QColor back;
        int frame = 0; // the frame is only known once shown: centred before, it shifts by its margins
        bool textShown = false;
    };
    // The box must centre over the game both when the game is the active window and when no window
    // is.
    for (const bool active : {true, false}) {
        QApplication::setActiveWindow(active ? &game : nullptr);
        const QString prompt = QStringLiteral("名前を入力して下さい。");
        Seen seen;
        // Runs once the box's modal loop has begun, reads its title, centre, frame margins,
        // background and label texts, then presses Return on the focused widget, or on the box
        // itself, to answer it.
        auto look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            seen.title = box->windowTitle();
            seen.centre = box->frameGeometry().center();
            // Sums the frame margins across and down; they widen the allowed error because the box
            // is centred before its frame is known.
            seen.frame = box->frameGeometry().width() - box->width() + box->frameGeometry().height() - box->height();
            seen.back = box->palette().color(QPalette::Window);
            for (const QLabel* l : box->findChildren<QLabel*>())
                seen.textShown = seen.textShown || l->text() == prompt
                                 || l->text() == QStringLiteral("スコアがランキング入りしました！！");
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        };
        QTimer::singleShot(0, &game, look);
        // Answered with Return, input gives back the text it was offered.
        EXPECT_EQ(platform::dialogs().input(prompt, QStringLiteral("Rank in!"), QStringLiteral("NEMU")),
                  QStringLiteral("NEMU"));
        EXPECT_EQ(seen.title, QStringLiteral("Rank in!"));
        EXPECT_TRUE(seen.textShown);
        EXPECT_EQ(seen.back, QColor(Qt::black));
        EXPECT_LE((seen.centre - game.frameGeometry().center()).manhattanLength(), 2 + seen.frame) << "active " << active;

        // Clears what was seen in the input box before the message box is looked at.
        seen = {};
        QTimer::singleShot(0, &game, look);
        // Answered with Return, a message with false gives Ok.
        EXPECT_EQ(platform::dialogs().message(QStringLiteral("スコアがランキング入りしました！！"),
                                              QStringLiteral("Rank in!"), false),
                  platform::Answer::Ok);
        EXPECT_TRUE(seen.textShown);
        EXPECT_EQ(seen.back, QColor(Qt::black));
        EXPECT_LE((seen.centre - game.frameGeometry().center()).manhattanLength(), 2 + seen.frame) << "active " << active;
    }
}
