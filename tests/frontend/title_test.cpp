// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/wasdkeys.h"
#include "frontend/helpwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/storywindow.h"
#include "frontend/stagedialog.h"
#include "frontend/windowkit.h"
#include "platform/media/bindings.h"
#include "scores/scorefile.h"
#include "tests/frontend/screenrecorder.h"
#include "tests/support/testenv.h"

#include <QKeySequence>

#include "common/programvalues.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Menu label colours: the dim one marks an unselected entry, the bright one the selected entry.
const QColor Unselected(128, 128, 0);
const QColor Selected(255, 255, 0);

QColor colourOf(const QLabel* l)
{
    // The title sets each menu label's colour in the WindowText role.
    return l->palette().color(QPalette::WindowText);
}

// True when every pixel's low 24 bits are zero, so the top byte does not count.
bool allBlack(const platform::Surface& s)
{
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if ((s.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

// Compares a w by h block of a at (ax, ay) with the block of b at (bx, by), pixel for pixel,
// including the top byte.
bool sameCell(const platform::Surface& a, int ax, int ay, const platform::Surface& b, int bx, int by, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y))
                return false;
    return true;
}

// Presses keys on a window that the title is about to wait for.
void pressLater(QWidget* w, std::vector<Qt::Key> keys)
{
    // A zero-delay single shot runs only once the event loop turns, which happens inside the modal
    // wait the title enters next; with w as context it is dropped if w is destroyed first.
    QTimer::singleShot(0, w, [w, keys] {
        for (Qt::Key k : keys)
            QTest::keyClick(w, k);
    });
}

// Members are built in the order env, rec, op, so the recorder's handlers are wired before the
// title can call them, and the title is destroyed first.
class TitleTest : public ::testing::Test {
protected:
    TitleTest()
    {
        // load runs the start-up; show then makes the window visible.
        op.load();
        op.show();
    }
    // Sends a press and release to the title, with modifiers such as the keypad flag when given.
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&op, k, m); }
    int selectedCount() const
    {
        // Counts the six menu labels drawn in the selected colour; the tests expect exactly one.
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += colourOf(op.menuLabel(i)) == Selected;
        return n;
    }

    TestEnv env;
    ScreenRecorder rec;
    TitleWindow op;
};

} // namespace

TEST_F(TitleTest, startUpLaysOutTheWindow)
{
    // A limit of 1 shows that the start-up has run.
    EXPECT_EQ(programValues().ContinueLimit, 1);
    EXPECT_EQ(op.windowTitle(), QStringLiteral("ruzoクロネム"));
    EXPECT_EQ(op.size(), platform::clientSizeFromTwips(9270, 6285));
    EXPECT_EQ(op.pos(), QPoint(100, 102));
    EXPECT_EQ(op.titleWord()->text(), QStringLiteral("ｸﾛﾈﾑ"));
    EXPECT_EQ(op.menuPanel()->geometry(), QRect(176, 184, 241, 201));
    EXPECT_EQ(op.keyGuidePanel()->geometry(), QRect(164, 168, 273, 177));
    EXPECT_EQ(op.creditsPanel()->geometry(), QRect(212, 208, 161, 105));
    EXPECT_TRUE(op.menuPanel()->isVisible());
    EXPECT_FALSE(op.keyGuidePanel()->isVisible());
    EXPECT_FALSE(op.creditsPanel()->isVisible());
    EXPECT_EQ(colourOf(op.menuLabel(0)), Selected);
    EXPECT_EQ(selectedCount(), 1);
    // The title offers no maximize button and shows the forbidden cursor over itself.
    EXPECT_FALSE(op.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(op.cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(TitleTest, menuMovesWrapAroundWithSoundAndRecolour)
{
    press(Qt::Key_Up);
    EXPECT_EQ(op.state().MenuIndex, 5);
    EXPECT_EQ(colourOf(op.menuLabel(5)), Selected);
    EXPECT_EQ(colourOf(op.menuLabel(0)), Unselected);
    press(Qt::Key_Down);
    EXPECT_EQ(op.state().MenuIndex, 0);
    // The keypad 2 moves down to entry 1, unlike the main keyboard's 2.
    press(Qt::Key_2, Qt::KeypadModifier);
    press(Qt::Key_2);     // the main keyboard's digit does nothing
    press(Qt::Key_Return); // nor does Enter choose
    EXPECT_EQ(op.state().MenuIndex, 1);
    // Three real moves (Up, Down, keypad 2) give three plays of the sound.
    EXPECT_EQ(env.sound.played, QStringList(3, QStringLiteral("appear.wav")));
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(TitleTest, fireMarkersFlickerBesideTheSelectedEntryOnly)
{
    // The fire strip is loaded 20 pixels wide and 230 tall; each fire frame is a 20 by 20 cell of
    // it.
    const platform::Surface fire = platform::loadPicture(QStringLiteral("title_fire.png"), 20, 230);
    // Frames step every 50 ms, so 150 ms gives frame 3: its left-marker cell starts at row 63 of
    // the strip, and the right marker reads the cell starting at row 210 - 63.
    env.clock.advance(50 * 3); // FireFrame 3
    EXPECT_TRUE(sameCell(op.leftMarker(0), 0, 0, fire, 0, 63, 20, 20));
    EXPECT_TRUE(sameCell(op.rightMarker(0), 0, 0, fire, 0, 210 - 63, 20, 20));
    // Moving the selection blacks out the old entry's markers at once.
    press(Qt::Key_Down);
    EXPECT_TRUE(allBlack(op.leftMarker(0)));
    EXPECT_TRUE(allBlack(op.rightMarker(0)));
    env.clock.advance(50); // FireFrame 4, now beside CONTINUE
    EXPECT_TRUE(sameCell(op.leftMarker(1), 0, 0, fire, 0, 84, 20, 20));
    EXPECT_TRUE(allBlack(op.leftMarker(0)));
}

TEST_F(TitleTest, idleCycleAndTheFirstKeyOnlyBringingTheMenuBack)
{
    // At 6999 ms the menu still shows; the seven-second switch comes one millisecond later.
    env.clock.advance(6999);
    EXPECT_TRUE(op.menuPanel()->isVisible());
    env.clock.advance(1);
    EXPECT_TRUE(op.keyGuidePanel()->isVisible());
    EXPECT_FALSE(op.menuPanel()->isVisible());

    // While another panel shows, Space only brings the menu back: no sound and no hand-over.
    press(Qt::Key_Space);
    EXPECT_TRUE(op.menuPanel()->isVisible());
    EXPECT_FALSE(op.keyGuidePanel()->isVisible());
    EXPECT_TRUE(rec.calls.isEmpty());
    EXPECT_TRUE(env.sound.played.isEmpty());

    // The cycle goes on from the key guide: next comes the credits panel.
    env.clock.advance(7000);
    EXPECT_TRUE(op.creditsPanel()->isVisible());
    env.clock.advance(7000);
    EXPECT_TRUE(op.menuPanel()->isVisible());
    EXPECT_FALSE(op.creditsPanel()->isVisible());
}

TEST_F(TitleTest, keyGuideLightsTheKeyTheHeroFaces)
{
    const platform::Surface chara = platform::loadPicture(QStringLiteral("PChara.png"), 131, 197);
    env.clock.advance(7000);
    ASSERT_TRUE(op.keyGuidePanel()->isVisible());
    // Up to 200 ticks of 50 ms, stopping once the idle cycle hides the guide.
    for (int tick = 0; tick < 200; ++tick) {
        env.clock.advance(50);
        const int dir = op.state().GuideDirection;
        for (int d = 0; d < 4; ++d)
            ASSERT_EQ(op.keyPicture(d + 4)->isHidden(), d == dir) << "tick " << tick;
        // The hero matches a 32 by 32 cell of the character sheet, read 6 pixels into its picture,
        // at column 33 times the direction and row 33 times the walk phase cut to an integer;
        // phase 1.5 reads row 33.
        ASSERT_TRUE(sameCell(op.heroPicture(), 6, 6, chara, 33 * dir, 33 * int(op.state().WalkPhase), 32, 32));
        if (op.keyGuidePanel()->isHidden())
            break;
    }
}

// Entries 0, 2 and 4 each hand over to their screen with one call and unload the title.
TEST_F(TitleTest, startHighScoreAndEditCloseTheTitle)
{
    struct Case {
        int downs;
        QString call;
    } cases[] = {{0, QStringLiteral("showPlay")}, {2, QStringLiteral("showHallOfFame")}, {4, QStringLiteral("showEditor")}};
    for (const Case& c : cases) {
        rec.calls.clear();
        // Set to 9 so that Start setting it back to 1 can be seen.
        programValues().StartStage = 9;
        // Each choice unloads the title, so each case loads and shows it again.
        op.load();
        op.show();
        for (int i = 0; i < c.downs; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Space);
        EXPECT_EQ(rec.calls, QStringList{c.call});
        EXPECT_FALSE(op.isVisible());
        EXPECT_FALSE(op.isLoaded());
        if (c.downs == 0) {
            EXPECT_EQ(programValues().StartStage, 1);
        }
        if (c.downs == 2) {
            EXPECT_EQ(rec.hallOfFameRank, 0); // no new entry to pulse
        }
    }
}

TEST_F(TitleTest, f3AndF4OpenTheirScreensFromTheMenuAndFromThePanelsLeaveOnlyTheMenu)
{
    // Over the menu, F3 hands over to the list of recordings and F4 to the online screen; over the key
    // guide each only brings the menu back, as every other key does.
    const struct {
        Qt::Key key;
        const char* call;
        // Object name of the label that names the key.
        const char* hint;
    } cases[] = {{Qt::Key_F3, "showReplays", "ReplayHint"}, {Qt::Key_F4, "showOnline", "OnlineHint"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        rec.calls.clear();
        op.load();
        op.show();
        press(c.key);
        EXPECT_EQ(rec.calls, QStringList{QString::fromLatin1(c.call)});
        EXPECT_FALSE(op.isVisible());

        rec.calls.clear();
        op.load();
        op.show();
        // Swapping the panels by hand puts the title in the key-guide state without waiting seven
        // seconds.
        op.menuPanel()->hide();
        op.keyGuidePanel()->show();
        press(c.key);
        // Over the guide the key hands nothing over, brings the menu back and keeps the title
        // shown.
        EXPECT_TRUE(rec.calls.isEmpty());
        EXPECT_FALSE(op.menuPanel()->isHidden());
        EXPECT_TRUE(op.isVisible());
        // The hint names its key and sits apart from the menu panel.
        const QLabel* hint = op.findChild<QLabel*>(QString::fromLatin1(c.hint));
        ASSERT_NE(hint, nullptr);
        // QKeySequence gives the platform's text for the key, which the hint must contain.
        EXPECT_TRUE(hint->text().contains(QKeySequence(c.key).toString()));
        EXPECT_FALSE(hint->geometry().intersects(op.menuPanel()->geometry()));
    }
}

TEST_F(TitleTest, aHeldSpaceChoosesNothingByItsRepeats)
{
    // The last argument marks the event as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&op, &repeat);
    EXPECT_TRUE(rec.calls.isEmpty());
    EXPECT_TRUE(op.isLoaded());

    press(Qt::Key_Down);
    // Runs once the continue dialog's modal wait starts: a repeated Space leaves it open, then
    // Escape closes it, so the Space below returns with no hand-over.
    QTimer::singleShot(0, op.getNo(), [&] {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(op.getNo(), &held);
        EXPECT_TRUE(op.getNo()->isVisible());
        QTest::keyClick(op.getNo(), Qt::Key_Escape);
    });
    press(Qt::Key_Space);
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(TitleTest, leavingTheStageDialogsWithEscKeepsTheTitleWithoutSound)
{
    for (int downs : {1, 3}) {
        op.load();
        for (int i = 0; i < downs; ++i)
            press(Qt::Key_Down);
        // Cleared after the moves, so only sounds made by the dialog would be counted.
        env.sound.played.clear();
        // getNo is cast to StageDialog, so one pointer serves both the continue and the edit-stage
        // dialog.
        StageDialog* dialog = downs == 1 ? static_cast<StageDialog*>(op.getNo()) : op.editPlay();
        pressLater(dialog, {Qt::Key_Right, Qt::Key_Escape});
        press(Qt::Key_Space);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->chosenStage(), 0);
        EXPECT_TRUE(op.isVisible());
        EXPECT_TRUE(op.isLoaded());
        EXPECT_TRUE(env.sound.played.isEmpty());
        EXPECT_TRUE(rec.calls.isEmpty());
    }
}

TEST_F(TitleTest, aChosenStageStartsThePlayScreen)
{
    // Twelve lets three steps from 1 reach 4 without stopping at the limit.
    programValues().ContinueLimit = 12;
    press(Qt::Key_Down);
    pressLater(op.getNo(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    press(Qt::Key_Space);
    EXPECT_EQ(programValues().StartStage, 4);
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("showPlay")});
    EXPECT_FALSE(op.isLoaded());

    rec.calls.clear();
    op.load();
    op.show();
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    // The edit dialog starts at 26, so one Right chooses 27.
    pressLater(op.editPlay(), {Qt::Key_Right, Qt::Key_Space});
    press(Qt::Key_Space);
    EXPECT_EQ(programValues().StartStage, 27);
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("showPlay")});
}

TEST_F(TitleTest, storyHidesTheTitleAndComesBackWithTheSound)
{
    // Up from 0 wraps to entry 5, which opens the story.
    press(Qt::Key_Up);
    env.sound.played.clear();
    QTimer::singleShot(0, op.story(), [&] {
        EXPECT_FALSE(op.isVisible());
        // Twelve key presses end the story before the title comes back.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(op.story(), Qt::Key_A);
    });
    press(Qt::Key_Space);
    EXPECT_FALSE(op.story()->isVisible());
    EXPECT_TRUE(op.isVisible());
    EXPECT_EQ(op.state().MenuIndex, 5);
    EXPECT_EQ(env.sound.played, QStringList{QStringLiteral("appear.wav")});
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(TitleTest, reverseModeKeysAndTheTitleWord)
{
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // With Alt added the key counts as a plain move: one sound, and reverse mode stays off.
    press(Qt::Key_U, ctrlShift | Qt::AltModifier);
    EXPECT_FALSE(programValues().ReverseMode);
    EXPECT_EQ(op.titleWord()->text(), QStringLiteral("ｸﾛﾈﾑ"));
    EXPECT_EQ(env.sound.played.size(), 1);

    press(Qt::Key_U, ctrlShift);
    EXPECT_TRUE(programValues().ReverseMode);
    // Switching reverse mode on sets the limit to 25.
    EXPECT_EQ(programValues().ContinueLimit, 25);
    EXPECT_EQ(op.titleWord()->text(), QStringLiteral("裏ｸﾛ"));

    // A reload keeps reverse mode but shows the plain title word.
    op.load();
    EXPECT_TRUE(programValues().ReverseMode);
    EXPECT_EQ(op.titleWord()->text(), QStringLiteral("ｸﾛﾈﾑ"));

    press(Qt::Key_U, ctrlShift);
    EXPECT_FALSE(programValues().ReverseMode);
    EXPECT_EQ(op.titleWord()->text(), QStringLiteral("ｸﾛﾈﾑ"));
    // One sound from the Alt press and one from each of the two switches.
    EXPECT_EQ(env.sound.played.size(), 3);
}

TEST_F(TitleTest, f1ShowsHowToPlayUntilAKey)
{
    // The Shift press waits for the how-to page's modal wait and closes the page.
    pressLater(op.howToPlay(), {Qt::Key_Shift});
    press(Qt::Key_F1);
    EXPECT_FALSE(op.howToPlay()->isVisible());
    EXPECT_TRUE(env.sound.played.isEmpty());
    EXPECT_EQ(op.state().MenuIndex, 0);
}

TEST_F(TitleTest, hiddenScoreSaveWritesTheDefaultTable)
{
    // The button is in the window but never shown; click still runs its handler.
    auto* button = op.findChild<QPushButton*>(QStringLiteral("scoreResetButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    button->click();
    // The file is looked up in the test environment's file area.
    QFile f(env.file(QStringLiteral("SCORE.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), scores::encodeScoreTable(scores::defaultScoreTable()));
}

TEST_F(TitleTest, closingTheTitleFromItsTitleBarEndsTheProgram)
{
    // Closing from the title bar calls the quit handler and unloads the title.
    op.close();
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("quit")});
    EXPECT_FALSE(op.isLoaded());
}

TEST_F(TitleTest, placingLoadsTheTitleHiddenAndShowingOnlyMakesItVisible)
{
    press(Qt::Key_Down);
    op.close(); // as when a game was started
    rec.calls.clear();
    // forPlacing loads the title again without showing it and resets the selection to entry 0.
    EXPECT_EQ(op.forPlacing(), &op);
    EXPECT_TRUE(op.isLoaded());
    EXPECT_FALSE(op.isVisible());
    EXPECT_EQ(op.state().MenuIndex, 0);
    env.clock.advance(7000); // its timers run while it is hidden
    EXPECT_FALSE(op.keyGuidePanel()->isHidden());
    op.open();
    EXPECT_TRUE(op.isVisible());
    EXPECT_FALSE(op.keyGuidePanel()->isHidden()); // no second start-up
}

// The key guide's caps show the number pad and SPACE while those keys do what the guide shows; after the
// player moves the directions to WASD and the fire to J, they show those keys, and the usual caps come
// back with the usual keys.
TEST_F(TitleTest, keyGuideCapsNameTheKeysBoundNow)
{
    using platform::Action;
    using platform::PhysicalKey;
    // Images of the eight direction caps, lit at indices 0 to 3 and unlit at 4 to 7, then the
    // Space cap.
    const auto capImages = [&] {
        QList<QImage> caps;
        for (int i = 0; i < 8; ++i)
            caps << op.keyPicture(i)->pixmap().toImage();
        caps << op.spaceKeyPicture()->pixmap().toImage();
        return caps;
    };
    // Cap order by digit: index 0 is 8, then 6, 2 and 4, as in the picture file names.
    const char* const digits = "8624";
    QList<QImage> usual;
    // Lit pictures first, then unlit, in the same order as keyPicture.
    for (int lit = 1; lit >= 0; --lit)
        for (int d = 0; d < 4; ++d)
            usual << frontend::picture(QStringLiteral("key_%1_%2.png").arg(QLatin1String(lit ? "lit" : "unlit")).arg(QChar::fromLatin1(digits[d])), 22, 22).toImage();
    usual << frontend::picture(QStringLiteral("space_key.png"), 96, 28).toImage();
    EXPECT_EQ(capImages(), usual);

    platform::setActiveBindings(wasdAndJ());
    QEvent back(QEvent::WindowActivate); // as when the settings window hands the title back
    QApplication::sendEvent(&op, &back);
    const QList<QImage> mine = capImages();
    // Each cap changes its picture but keeps its size.
    for (int i = 0; i < mine.size(); ++i) {
        EXPECT_NE(mine[i], usual[i]) << i;
        EXPECT_EQ(mine[i].size(), usual[i].size()) << i;
    }
    EXPECT_NE(mine[0], mine[1]) << "W and D are different caps";

    // With the defaults back and a new activation, the usual caps return.
    platform::setActiveBindings(platform::KeyBindings::defaults());
    QApplication::sendEvent(&op, &back);
    EXPECT_EQ(capImages(), usual);
}
