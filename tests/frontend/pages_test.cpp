// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/endingwindow.h"
#include "frontend/helpwindow.h"
#include "frontend/storywindow.h"
#include "frontend/sequelnotice.h"
#include "frontend/pagetexts.h"
#include "tests/frontend/screenrecorder.h"
#include "tests/support/testenv.h"

#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The hint in code page 932, encoded outside the program.
QByteArray expectedHintBytes()
{
    // The written file must match these bytes exactly, ending in CR LF, so a longer file left from
    // before must be cut, not overwritten in part.
    return QByteArray::fromHex("835e83438367838b89e696ca82c581418175826282738271826b817b82728267826882658273817b"
                               "8274817682f0899f82b782c689bd82a982aa8b4e82b182e981498149")
        + "\r\n";
}

} // namespace

TEST(Story, fastKeysRunThroughTwelvePagesAndThePictureStaysFromPageNine)
{
    TestEnv env;
    StoryWindow story;
    story.load();
    story.show();
    EXPECT_EQ(story.textLabel()->text(), QStringLiteral(" Ｐ県Ｐ村、１９ＸＸ年。"));
    EXPECT_TRUE(story.picture()->isHidden());
    // Keys 1 to 11 each move one page on; the picture shows from page 9, and the text is centred
    // from page 10.
    for (int key = 1; key <= 11; ++key) {
        QTest::keyClick(&story, Qt::Key_Space);
        EXPECT_EQ(story.textLabel()->text(), frontend::storyText(key)) << key;
        EXPECT_EQ(story.picture()->isHidden(), key < 9) << key;
        EXPECT_EQ(bool(story.textLabel()->alignment() & Qt::AlignHCenter), key >= 10) << key;
        EXPECT_TRUE(story.isVisible()) << key;
    }
    // Page 11's text is empty and the window still shows; only the next key closes it.
    EXPECT_TRUE(story.textLabel()->text().isEmpty());
    QTest::keyClick(&story, Qt::Key_Space);
    EXPECT_FALSE(story.isVisible());

    // A new showing starts at page 0 with the picture hidden and the text left-aligned.
    story.load();
    // load puts the counter back to 1 and undoes the picture and the centring of the last pages.
    EXPECT_EQ(story.counter(), 1);
    EXPECT_TRUE(story.picture()->isHidden());
    EXPECT_FALSE(story.textLabel()->alignment() & Qt::AlignHCenter);
}

TEST(Story, timerAndClicksOnTheTextStepWithoutRestartingTheCount)
{
    TestEnv env;
    StoryWindow story;
    story.load();
    story.show();
    env.clock.advance(5000);
    // Five seconds in, a click on the text steps to page 2 at once; clicks on the picture or the
    // window's own ground do not step.
    QTest::mouseClick(story.textLabel(), Qt::LeftButton);
    EXPECT_EQ(story.counter(), 2);
    QTest::mouseClick(story.picture(), Qt::LeftButton); // the picture does nothing
    QTest::mouseClick(&story, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(story.counter(), 2);
    env.clock.advance(3000); // the timer's eight seconds since the load
    // A step at 8000 ms since the load shows the click did not restart the timer, which would have
    // put the next step at 13000 ms.
    EXPECT_EQ(story.counter(), 3);
    // Ten more eight second steps would pass page 12; the count stops there with the window
    // hidden.
    env.clock.advance(8000 * 10);
    EXPECT_FALSE(story.isVisible());
    EXPECT_EQ(story.counter(), 12);
}

TEST(Ending, pagesComeEveryEightSecondsWithTheGapAtNine)
{
    TestEnv env;
    ScreenRecorder rec;
    EndingWindow ending;
    ending.load();
    ending.show();
    QString expected;
    // One page per 8000 ms: counter() equals the loop's page before each advance, and the
    // fifteenth advance ends the ending.
    for (int page = 1; page <= 15; ++page) {
        ASSERT_EQ(ending.counter(), page);
        if (page != 9)
            ASSERT_TRUE(frontend::endingText(page, expected));
        else
            EXPECT_FALSE(frontend::endingText(page, expected)); // page 9 keeps page 8's empty text
        EXPECT_EQ(ending.textLabel()->text(), expected) << page;
        QTest::keyClick(&ending, Qt::Key_Space); // keys do nothing here
        env.clock.advance(8000);
    }
    // After page 15 the ending hides itself and opens the sequel notice, and nothing reaches the
    // recorder while the ending runs.
    EXPECT_FALSE(ending.isVisible());
    EXPECT_TRUE(ending.sequel()->isVisible());
    EXPECT_TRUE(rec.calls.isEmpty());
    ending.sequel()->hide();
}

TEST(Ending, clicksOnThePictureStepAndAHeldButtonSpeedsThePages)
{
    TestEnv env;
    ScreenRecorder rec;
    EndingWindow ending;
    ending.load();
    ending.show();
    // A press and release on the picture step once without changing the 8000 ms interval.
    QTest::mousePress(ending.picture(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseRelease(ending.picture(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(ending.counter(), 2);
    EXPECT_EQ(ending.timer().interval(), 8000);

    // A held button on the window sets the interval to 1000 ms, so three seconds give three steps,
    // from 2 to 5.
    QTest::mousePress(&ending, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(ending.timer().interval(), 1000);
    env.clock.advance(3000);
    EXPECT_EQ(ending.counter(), 5);
    QTest::mouseRelease(&ending, Qt::LeftButton, {}, QPoint(20, 20));
    // Release restores 8000 ms and the next step comes a full 8000 ms later: 7999 ms gives none,
    // one more gives page 6.
    EXPECT_EQ(ending.timer().interval(), 8000);
    env.clock.advance(7999);
    EXPECT_EQ(ending.counter(), 5);
    env.clock.advance(1);
    EXPECT_EQ(ending.counter(), 6);
    ending.close();
    // Closed early, the ending still leads on to the sequel notice.
    EXPECT_TRUE(ending.sequel()->isVisible());
    ending.sequel()->hide();
}

TEST(Ending, clicksOnThePictureStepWithoutRestartingTheCount)
{
    TestEnv env;
    ScreenRecorder rec;
    EndingWindow ending;
    ending.load();
    ending.show();
    env.clock.advance(5000);
    // A double click may step more than once, so only a lower bound is checked for it.
    QTest::mouseClick(ending.picture(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(ending.counter(), 2);
    QTest::mouseDClick(ending.picture(), Qt::LeftButton, {}, QPoint(300, 200));
    const int16_t clicked = ending.counter();
    EXPECT_GE(clicked, 3);
    EXPECT_EQ(ending.timer().interval(), 8000);
    env.clock.advance(2999); // eight seconds since the load, not since a click
    // 2999 ms more is 7999 ms since the load, so no step yet; the step at 8000 ms shows the clicks
    // left the timer's start alone.
    EXPECT_EQ(ending.counter(), clicked);
    env.clock.advance(1);
    EXPECT_EQ(ending.counter(), clicked + 1);
    ending.close();
    ending.sequel()->hide();
}

TEST(Ending, theWordAndItsScrollsStandBalancedAboveThePicture)
{
    // Above the picture (which starts at y = 112) the window shows the logo and the red word: what is lit
    // there leaves even margins to the window's sides, and the word's strokes lie in the middle.
    TestEnv env;
    ScreenRecorder rec;
    EndingWindow ending;
    ending.load();
    ending.show();
    const QImage shot = ending.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = shot.width();
    int first = w, last = -1, redFirst = w, redLast = -1;
    // 112 is in window pixels; scaling it by the grab's height over the window's height gives rows
    // of the grab, which holds device pixels on a scaled screen.
    for (int y = 0; y < 112 * shot.height() / ending.height(); ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = shot.pixel(x, y);
            // Black, compared without the alpha byte, is the unlit ground and does not count.
            if ((p & 0xFFFFFFu) == 0)
                continue;
            first = std::min(first, x);
            last = std::max(last, x);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) { // the word's red
                redFirst = std::min(redFirst, x);
                redLast = std::max(redLast, x);
            }
        }
    ASSERT_LT(first, last);
    ASSERT_LT(redFirst, redLast);
    // For a 600 pixel wide grab: each margin at least 30, the two within 12 of each other, and the
    // red word's centre within 15 of 299.5.
    const int leftMargin = first, rightMargin = w - 1 - last;
    EXPECT_GE(leftMargin, w / 20) << "a picture pushed into the left edge";
    EXPECT_GE(rightMargin, w / 20) << "a picture pushed into the right edge";
    EXPECT_NEAR(leftMargin, rightMargin, w / 50);
    EXPECT_NEAR((redFirst + redLast) / 2.0, (w - 1) / 2.0, w / 40.0) << "the word in the middle";
    ending.close();
    ending.sequel()->hide();
}

TEST(SequelNotice, keyOrCloseBoxTellsTheSecretWritesTheHintFileAndQuits)
{
    // Both ways of leaving run with their own environment, so the dialog list, the file and the
    // recorder start empty each time.
    for (bool byKey : {true, false}) {
        TestEnv env;
        ScreenRecorder rec;
        const QString hint = env.file(QStringLiteral("裏技.TXT"));
        {
            QFile old(hint);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an old and much longer file that must be replaced whole\r\n");
        }
        SequelNotice tt2;
        tt2.load();
        tt2.show();
        if (byKey)
            QTest::keyClick(&tt2, Qt::Key_Shift);
        else
            tt2.close();
        EXPECT_FALSE(tt2.isVisible());
        // Exactly one dialog, the secret with its title, and then the program quits.
        ASSERT_EQ(env.dialogs.asked.size(), 1u);
        EXPECT_EQ(env.dialogs.asked[0].text, frontend::HintText);
        EXPECT_EQ(env.dialogs.asked[0].title, QStringLiteral("裏"));
        EXPECT_EQ(fileBytes(hint), expectedHintBytes());
        EXPECT_EQ(rec.calls, QStringList{QStringLiteral("quit")});
    }
}

TEST(SequelNotice, anUnwritableFolderIsToldAndTheProgramStillEnds)
{
    TestEnv env;
    ScreenRecorder rec;
    // A data folder that cannot be made: its parent is a plain file.
    QFile plain(env.file(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The data folder points below a plain file, so the hint file cannot be written.
    platform::setDataDir(env.file(QStringLiteral("plain/sub")));
    SequelNotice tt2;
    tt2.load();
    tt2.show();
    // Any key ends the notice: the secret comes first, then a message naming the file, and quit is
    // still the one recorded call.
    QTest::keyClick(&tt2, Qt::Key_A);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_TRUE(env.dialogs.asked[1].text.contains(QStringLiteral("裏技.TXT")));
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("quit")});
}

TEST(HowToPlay, anyKeyClosesItAndItIsCentredOverTheTitle)
{
    TestEnv env;
    QWidget title;
    title.setGeometry(100, 102, 612, 394);
    HelpWindow help(&title);
    help.load();
    help.show();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("HOW TO PLAY"));
    // The help window's left edge plus half of its width and 6 is compared with the title frame's
    // centre, with one pixel allowed for rounding.
    EXPECT_NEAR(help.x() + (help.width() + 6) / 2, title.frameGeometry().center().x(), 1);
    const auto labels = help.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("ruzoクロネム プレイ方法"));
    for (QLabel* l : labels)
        EXPECT_LE(l->geometry().bottom(), help.height());
    // Even a lone modifier key closes it.
    QTest::keyClick(&help, Qt::Key_Control);
    EXPECT_FALSE(help.isVisible());
}

// Run once more with Qt's scale factor at 3 (the ctest entry test_frontend_scaled), as the program runs on
// a large screen: the story's and the ending's pictures keep hard pixels, each pixel a 3 x 3 block of the
// same colour, never a blend of its neighbours.
TEST(ScaledScreen, pagePicturesKeepHardPixels)
{
    TestEnv env;
    StoryWindow story;
    EndingWindow ending;
    if (story.devicePixelRatio() == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    const int k = qRound(story.devicePixelRatio());
    const std::pair<QLabel*, QImage> pictures[] = {
        {story.picture(), platform::loadPicture(QStringLiteral("story.png"), 385, 169).image()},
        {ending.picture(), platform::loadPicture(QStringLiteral("ending.png"), 585, 273).image()},
    };
    for (const auto& [label, source] : pictures) {
        QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is set to a ratio of 1 so that its size compares in device pixels with the
        // scaled source.
        shown.setDevicePixelRatio(1);
        // FastTransformation scales without blending, so each source pixel becomes a k x k block;
        // the exact equality catches any smoothing.
        const QImage expected = source.convertToFormat(QImage::Format_RGB32)
                                    .scaled(source.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(shown.size(), expected.size());
        EXPECT_TRUE(shown == expected);
    }
}
