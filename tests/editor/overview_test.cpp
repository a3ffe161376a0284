// SPDX-License-Identifier: GPL-3.0-or-later
// The stage overview on the virtual clock: its first drawing, the page choice and the thumbnails' pixels.
#include "editortest.h"

#include "editor/besidewindow.h"
#include "editor/stageoverview.h"
#include "editor/editorhelp.h"
#include "editor/overviewdraw.h"
#include "platform/core/paths.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

using namespace editor;
using stagefiles::MapRecord;
using platform::Answer;

namespace {

// Drives the stage overview window through the editor on the test environment's virtual clock and
// checks its captions, beeps and wait cursor, its page choice and reload, the colours of thumbnail
// pixels, where it opens beside the editor, and how it relates to the editor's window. The
// Overview fixture shows a loaded editor, opens the overview by clicking the editor's button and
// logs every title the overview takes. Drawing happens only when the clock advances or reload is
// clicked, so each test advances env.clock before reading captions or pixels. Stages are stored
// through stagefiles::saveStage into the environment's own files, and the four colours are the
// pixel values compared against the overview surface.
constexpr QRgb Black = 0xff000000, Green = 0xff008000, LightGreen = 0xff00ff00, LightCyan = 0xff00ffff;

MapRecord emptyMap()
{
    // Every cell is set to '0', which is path, so the stage draws nothing until cells are changed.
    MapRecord m;
    for (auto& row : m.Rows)
        row.fill('0');
    return m;
}

class Overview : public ::testing::Test {
protected:
    void SetUp() override
    {
        editorWindow = std::make_unique<EditorWindow>();
        editorWindow->load();
        editorWindow->show();
    }

    StageOverview* open()
    {
        QTest::mouseClick(editorWindow->overviewButton, Qt::LeftButton);
        StageOverview* map = editorWindow->overviewWindow();
        titles.clear();
        // Each title change appends the caption and keeps waitCursorShown true only if exactly one
        // wait cursor is held at that moment, so a single change without it fails the whole check.
        QObject::connect(map, &QWidget::windowTitleChanged, [this](const QString& t) {
            titles << t;
            waitCursorShown = waitCursorShown && env.dialogs.waitCursorDepth == 1;
        });
        return map;
    }

    void save(int stage, const MapRecord& m)
    {
        stagefiles::RosterRecord r;
        // One enemy of the first kind gives the stored roster a non-zero count.
        r.Count[0] = 1;
        ASSERT_TRUE(stagefiles::saveStage(env.file(stagefiles::MapFileName), env.file(stagefiles::RosterFileName),
                                          stage, m, r));
    }

    TestEnv env;
    std::unique_ptr<EditorWindow> editorWindow;
    QStringList titles;
    bool waitCursorShown = true; // at every caption change
};

QStringList loadingCaptions(int first, int last)
{
    QStringList out;
    for (int s = first; s <= last; ++s)
        out << QStringLiteral("Loading (%1/%2)").arg(s).arg(last);
    return out << QStringLiteral("Maps View");
}

} // namespace

TEST_F(Overview, firstTickDrawsPageOneOnceWithCaptionsAndABeep)
{
    StageOverview* map = open();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->windowTitle(), "Map");
    EXPECT_EQ(map->size(), QSize(306, 310));
    EXPECT_TRUE(map->windowFlags() & Qt::Tool);
    EXPECT_TRUE(map->pageOptions[0]->isChecked());
    EXPECT_EQ(map->pageOptions[3]->text(), "MAP 76-100");
    EXPECT_EQ(env.dialogs.beeps, 0) << "nothing is drawn before the first tick";

    // One tick of the first-draw timer draws page one: 25 loading captions, one beep when done,
    // the wait cursor held through each caption and released afterwards, and the timer stopped.
    env.clock.advance(1);
    EXPECT_EQ(titles, loadingCaptions(1, 25));
    EXPECT_EQ(env.dialogs.beeps, 1);
    EXPECT_TRUE(waitCursorShown);
    EXPECT_EQ(env.dialogs.waitCursorDepth, 0);
    EXPECT_FALSE(map->firstDrawTimer.running());
    env.clock.advance(1000);
    EXPECT_EQ(env.dialogs.beeps, 1) << "drawn once";

    // A second press brings the same window forward without drawing again.
    QTest::mouseClick(editorWindow->overviewButton, Qt::LeftButton);
    env.clock.advance(10);
    EXPECT_EQ(editorWindow->overviewWindow(), map);
    EXPECT_EQ(env.dialogs.beeps, 1);
}

TEST_F(Overview, aPageChoiceWaitsForReload)
{
    // Option n shows stages n * 25 + 1 to n * 25 + 25. The options are visited out of order, so a
    // page is never just the one after the last.
    const struct { int option; int first; } pages[] = {{1, 26}, {3, 76}, {2, 51}, {0, 1}};
    StageOverview* map = open();
    env.clock.advance(1);
    for (const auto& p : pages) {
        titles.clear();
        QTest::mouseClick(map->pageOptions[p.option], Qt::LeftButton);
        EXPECT_EQ(map->MapPage, p.option);
        // Choosing a page only sets MapPage; nothing is drawn until reload is pressed.
        EXPECT_TRUE(titles.isEmpty());
        QTest::mouseClick(map->reloadButton, Qt::LeftButton);
        EXPECT_EQ(titles, loadingCaptions(p.first, p.first + 24));
    }
    // Each opening starts again at the first page.
    map->close();
    // A page picked while the window is closed does not survive reopening.
    QTest::mouseClick(map->pageOptions[2], Qt::LeftButton);
    QTest::mouseClick(editorWindow->overviewButton, Qt::LeftButton);
    EXPECT_EQ(map->MapPage, 0);
    EXPECT_TRUE(map->pageOptions[0]->isChecked());
    titles.clear();
    env.clock.advance(1);
    EXPECT_EQ(titles, loadingCaptions(1, 25));
}

TEST_F(Overview, thumbnailsDrawTheTwoPassesInTheirColours)
{
    QFile::remove(env.file(stagefiles::MapFileName)); // only the stages below are stored
    // Stage 27 is the second thumbnail of page 1, at (60, 0); stage 26 the first, at (0, 0).
    MapRecord m = emptyMap();
    m.setCode(0, 0, 1);   // grass: 3 x 3 green
    m.setCode(8, 8, 4);   // hidden passage: green outline
    m.setCode(10, 10, 5); // warp anchor: light cyan
    m.setCode(11, 10, 0);
    m.setCode(3, 4, 9);   // grave anchor: 5 x 5 light green over its grass fillers
    m.setCode(4, 4, 1);
    m.setCode(3, 5, 1);
    m.setCode(4, 5, 1);
    m.setCode(20, 2, 2);  // tombstone anchor: 5 x 5 green
    m.setCode(15, 15, 3); // fake grave anchor: nothing
    m.setCode(16, 15, 1);
    m.setCode(7, 7, 6);   // beast path: nothing
    m.setCode(29, 22, 1); // the last cell
    save(27, m);
    MapRecord corner = emptyMap();
    corner.setCode(28, 21, 9); // a grave anchor on the edge reaches into the next thumbnails
    save(26, corner);

    StageOverview* map = open();
    env.clock.advance(1);
    QTest::mouseClick(map->pageOptions[1], Qt::LeftButton);
    QTest::mouseClick(map->reloadButton, Qt::LeftButton);
    // Each thumbnail is 60 pixels wide and each cell 2 pixels, so cell (x, y) of stage 27 starts
    // at pixel (60 + 2x, 2y). Grass and tombstones are green, the hidden passage is a 3 x 3 green
    // outline with a black centre, and the warp is a light cyan square. A grave is a 5 x 5 light
    // green square drawn over the green of its grass fillers, while the fake grave anchor and the
    // beast path stay black.
    const platform::Surface& s = map->surface();
    const int ox = 60;
    // Worked cases: grass at cell (0, 0) fills pixels 0 to 2, so pixel 3 is black; the grave at
    // (3, 4) spans (6, 8) to (10, 12). The last cell (29, 22) reaches (60, 46), past the
    // thumbnail's 60 pixel width, and stage 26's grave at (28, 21) spans (56, 42) to (60, 46).
    // Pixel (120, 0) belongs to stage 28, which is not stored.
    const struct { int x, y; QRgb colour; } pixels[] = {
        {ox + 0, 0, Green},       {ox + 2, 2, Green},       {ox + 3, 3, Black},
        {ox + 16, 16, Green},     {ox + 17, 17, Black},     {ox + 18, 18, Green},
        {ox + 20, 20, LightCyan}, {ox + 22, 22, LightCyan}, {ox + 23, 20, Black},
        {ox + 6, 8, LightGreen},  {ox + 10, 12, LightGreen}, {ox + 11, 12, Black},
        {ox + 40, 4, Green},      {ox + 44, 8, Green},
        {ox + 30, 30, Black},     {ox + 31, 31, Black},     {ox + 32, 30, Green},
        {ox + 14, 14, Black},     {ox + 58, 44, Green},     {ox + 60, 46, Green}, {ox + 61, 47, Black},
        {56, 42, LightGreen},     {60, 46, LightGreen},     {61, 46, Black},
        {120, 0, Black},          {299, 229, Black},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(s.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(Overview, reloadReadsWithoutWritingAndUnstoredStagesStayBlack)
{
    const QString path = env.file(stagefiles::MapFileName);
    QFile f(path);
    // The map file is cut to a length that the test expects to end before stage 31, while the
    // stages before it stay readable.
    ASSERT_TRUE(f.resize(30 * 1420 + 12));
    // Byte copies taken before drawing show that reload only reads both files.
    const QByteArray before = fileBytes(path);
    const QByteArray rosterBefore = fileBytes(env.file(stagefiles::RosterFileName));

    StageOverview* map = open();
    env.clock.advance(1);
    QTest::mouseClick(map->pageOptions[1], Qt::LeftButton);
    QTest::mouseClick(map->reloadButton, Qt::LeftButton);
    const platform::Surface& s = map->surface();
    // black stays true only while every pixel checked so far is black.
    bool black = true;
    // From the second row of thumbnails on; the grass of row 22 of a stored stage above reaches y 46.
    for (int y = 47; y < 230; ++y)
        for (int x = 0; x < 300; ++x)
            black = black && s.pixel(x, y) == Black;
    EXPECT_TRUE(black) << "stages 31 to 50 lie past the end of the file";
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(env.file(stagefiles::RosterFileName)), rosterBefore);

    // With the file gone, reload still ends at the final caption and does not create a file.
    QFile::remove(path);
    QTest::mouseClick(map->reloadButton, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path)) << "a missing file is not made";
    EXPECT_EQ(titles.last(), "Maps View");
}

namespace {

TEST(BesideOnScreen, opensRightOfTheEditorElseLeftElseInsideTheScreen)
{
    // This is the overview's size with its frame, and the windows keep a gap of 4 pixels between
    // them.
    const QSize overview(314, 340); // with a frame
    const struct {
        const char* what;
        QRect editor, available;
        QPoint at;
    } cases[] = {
        {"room on the right", {100, 50, 715, 485}, {0, 0, 1920, 1040}, {100 + 715 + 4, 50}},
        // 1920 x 1080 at 2x is 960 x 540 logical: the editor's right edge leaves 96 px, too few.
        {"no room right, room left", {500, 20, 715, 485}, {0, 0, 960, 540}, {500 - 4 - 314, 20}},
        {"no room either side", {100, 20, 715, 485}, {0, 0, 960, 540}, {960 - 314, 20}},
        {"low on the screen", {0, 400, 715, 485}, {0, 0, 1920, 600}, {719, 600 - 340}},
        {"a second screen to the right", {2000, 100, 715, 485}, {1920, 0, 1920, 1080}, {2000 + 715 + 4, 100}},
        {"a second screen, no room right", {3100, 100, 715, 485}, {1920, 0, 1920, 1080}, {3100 - 4 - 314, 100}},
        {"a screen smaller than the window", {0, 0, 715, 485}, {0, 0, 300, 200}, {0, 0}},
    };
    // Each case tries the right of the editor with a 4 pixel gap, then its left, then clamps into
    // the available area. For example, with the editor at x 100, width 715, on a screen 960 wide,
    // the right side would end at 100 + 715 + 4 + 314 = 1133 and the left side would start at 100
    // - 4 - 314 = -218, so x becomes 960 - 314 = 646. In the low case y moves up to 600 - 340 =
    // 260.
    for (const auto& c : cases) {
        const QPoint at = besideOnScreen(c.editor, overview, c.available);
        EXPECT_EQ(at, c.at) << c.what;
        // Containment is checked only when the screen can hold the window; on a smaller screen the
        // window goes at the top-left of the available area.
        if (c.available.width() >= overview.width() && c.available.height() >= overview.height()) {
            EXPECT_TRUE(c.available.contains(QRect(at, overview))) << c.what;
        }
    }
}

TEST_F(Overview, opensWhollyOnTheEditorsScreenAndClosesWithTheEditor)
{
    const QRect screen = editorWindow->screen()->availableGeometry();
    // The editor is placed at the screen's left edge and then flush with its right edge, where the
    // right side has no room.
    for (const QPoint editorAt : {screen.topLeft(), QPoint(screen.right() - editorWindow->frameGeometry().width(), screen.top())}) {
        editorWindow->move(editorAt);
        StageOverview* map = open();
        // A screen narrower than the overview cannot hold it wholly, so only that case is excused.
        EXPECT_TRUE(screen.contains(map->frameGeometry()) || screen.width() < map->frameGeometry().width())
            << "overview at " << map->frameGeometry().x() << "," << map->frameGeometry().y() << " on a screen "
            << screen.width() << " wide";
        map->close();
    }
    StageOverview* map = open();
    QTest::mouseClick(editorWindow->helpButton, Qt::LeftButton);
    // Ok answers the question the editor asks as it closes, so the close goes through. The help
    // window is opened first to show that it outlives the editor while the overview does not.
    env.dialogs.answers = {Answer::Ok};
    editorWindow->close();
    EXPECT_FALSE(editorWindow->isVisible());
    EXPECT_FALSE(map->isVisible()) << "the overview goes with the editor";
    EXPECT_TRUE(editorWindow->helpWindow()->isVisible()) << "the help may be read on";
}

TEST_F(Overview, theEditorsSmallWindowsStayInFrontOfIt)
{
    StageOverview* map = open();
    QTest::mouseClick(editorWindow->helpButton, Qt::LeftButton);
    for (QWidget* small : {static_cast<QWidget*>(map), static_cast<QWidget*>(editorWindow->helpWindow())}) {
        ASSERT_TRUE(small->windowHandle());
        // A transient parent keeps each small window in front of the editor, and having no parent
        // widget means deleting the editor does not delete them.
        EXPECT_EQ(small->windowHandle()->transientParent(), editorWindow->windowHandle());
        EXPECT_EQ(small->parentWidget(), nullptr) << "not deleted with the editor";
    }
}

} // namespace
