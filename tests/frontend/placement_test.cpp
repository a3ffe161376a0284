// SPDX-License-Identifier: GPL-3.0-or-later
// Windows placed on a screen that a forced scale makes small in window pixels (the title window at 3x
// on 2560 x 1440, and at 3x on 1920 x 1080, where it is larger than the screen): each opens wholly on the
// screen that shows it, or where it is larger, from the screen's top-left corner. Runs in the placement
// test runs, whose offscreen screen has that size.
#include "frontend/endingwindow.h"
#include "frontend/helpwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/storywindow.h"
#include "frontend/sequelnotice.h"
#include "frontend/stagedialog.h"
#include "platform/desktop/ui.h"
#include "scores/halloffame.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// On the screen as far as its size allows, each way.
::testing::AssertionResult onScreen(const QWidget* w)
{
    const QRect area = w->screen()->availableGeometry();
    const QRect f = w->frameGeometry();
    auto fits = [](int start, int length, int areaStart, int areaLength) {
        if (length <= areaLength)
            return start >= areaStart && start + length <= areaStart + areaLength;
        return start == areaStart;
    };
    if (fits(f.left(), f.width(), area.left(), area.width()) && fits(f.top(), f.height(), area.top(), area.height()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w->metaObject()->className() << " at " << f.left() << "," << f.top()
                                         << " size " << f.width() << "x" << f.height() << " on " << area.width()
                                         << "x" << area.height();
}

bool placementRun()
{
    return qRound(qApp->primaryScreen()->devicePixelRatio()) > 1
           && qApp->primaryScreen()->geometry().width() * qApp->primaryScreen()->devicePixelRatio() > 1024;
}

template <class Window>
void opensOnScreen(const char* what)
{
    Window w;
    w.load();
    w.show();
    EXPECT_TRUE(onScreen(&w)) << what;
}

TEST(ScaledPlacement, theTitleAndEveryPageOpenOnTheScreen)
{
    if (!placementRun())
        GTEST_SKIP() << "runs on a large offscreen screen with QT_SCALE_FACTOR set";
    TestEnv env;
    // The title stays open, as in the game, while each page opens over it.
    TitleWindow title;
    title.load();
    title.show();
    EXPECT_TRUE(onScreen(&title));
    opensOnScreen<StoryWindow>("the story");
    opensOnScreen<EndingWindow>("the ending");
    opensOnScreen<SequelNotice>("the sequel notice");
    opensOnScreen<HallOfFame>("the hall of fame");
}

// Windows centred over the title stay on the screen when the title stands at the screen's edge.
TEST(ScaledPlacement, windowsCentredOverTheTitleStayOnItsScreen)
{
    if (!placementRun())
        GTEST_SKIP() << "runs on a large offscreen screen with QT_SCALE_FACTOR set";
    TestEnv env;
    TitleWindow title;
    title.load();
    title.show();
    const QRect area = title.screen()->availableGeometry();
    for (const QPoint corner : {area.topLeft() - QPoint(300, 300), area.bottomRight() - QPoint(100, 100)}) {
        title.move(corner);
        title.getNo()->load();
        title.getNo()->show();
        EXPECT_TRUE(onScreen(title.getNo()));
        title.getNo()->hide();
        title.howToPlay()->load();
        title.howToPlay()->show();
        EXPECT_TRUE(onScreen(title.howToPlay()));
        title.howToPlay()->hide();
        QWidget box(&title, Qt::Dialog);
        box.resize(240, 100);
        platform::centreOver(&box, &title);
        box.show();
        EXPECT_TRUE(onScreen(&box));
    }
}

} // namespace
