// The stage overview on the virtual clock: its first drawing, the page choice and the thumbnails' pixels.
#include "editortest.h"

#include "editor/frmedmap.h"
#include "editor/overviewdraw.h"
#include "platform/paths.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace editor;
using stagefiles::MapRecord;

namespace {

constexpr QRgb Black = 0xff000000, Green = 0xff008000, LightGreen = 0xff00ff00, LightCyan = 0xff00ffff;

MapRecord emptyMap()
{
    MapRecord m;
    for (auto& row : m.Rows)
        row.fill('0');
    return m;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Overview : public ::testing::Test {
protected:
    void SetUp() override
    {
        editorWindow = std::make_unique<FrmEDMain>();
        editorWindow->load();
        editorWindow->show();
    }

    FrmEDMap* open()
    {
        QTest::mouseClick(editorWindow->Command3, Qt::LeftButton);
        FrmEDMap* map = editorWindow->overviewWindow();
        titles.clear();
        QObject::connect(map, &QWidget::windowTitleChanged, [this](const QString& t) {
            titles << t;
            waitCursorShown = waitCursorShown && env.dialogs.waitCursorDepth == 1;
        });
        return map;
    }

    void save(int stage, const MapRecord& m)
    {
        stagefiles::RosterRecord r;
        r.Count[0] = 1;
        ASSERT_TRUE(stagefiles::saveStage(env.file(stagefiles::MapFileName), env.file(stagefiles::RosterFileName),
                                          stage, m, r));
    }

    TestEnv env;
    std::unique_ptr<FrmEDMain> editorWindow;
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
    FrmEDMap* map = open();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->windowTitle(), "Map");
    EXPECT_EQ(map->size(), QSize(306, 310));
    EXPECT_TRUE(map->windowFlags() & Qt::Tool);
    EXPECT_TRUE(map->Option1[0]->isChecked());
    EXPECT_EQ(map->Option1[3]->text(), "MAP 76-100");
    EXPECT_EQ(env.dialogs.beeps, 0) << "nothing is drawn before the first tick";

    env.clock.advance(1);
    EXPECT_EQ(titles, loadingCaptions(1, 25));
    EXPECT_EQ(env.dialogs.beeps, 1);
    EXPECT_TRUE(waitCursorShown);
    EXPECT_EQ(env.dialogs.waitCursorDepth, 0);
    EXPECT_FALSE(map->Timer1.running());
    env.clock.advance(1000);
    EXPECT_EQ(env.dialogs.beeps, 1) << "drawn once";

    // A second press brings the same window forward without drawing again.
    QTest::mouseClick(editorWindow->Command3, Qt::LeftButton);
    env.clock.advance(10);
    EXPECT_EQ(editorWindow->overviewWindow(), map);
    EXPECT_EQ(env.dialogs.beeps, 1);
}

TEST_F(Overview, aPageChoiceWaitsForReload)
{
    const struct { int option; int first; } pages[] = {{1, 26}, {3, 76}, {2, 51}, {0, 1}};
    FrmEDMap* map = open();
    env.clock.advance(1);
    for (const auto& p : pages) {
        titles.clear();
        QTest::mouseClick(map->Option1[p.option], Qt::LeftButton);
        EXPECT_EQ(map->MapPage, p.option);
        EXPECT_TRUE(titles.isEmpty());
        QTest::mouseClick(map->Command1, Qt::LeftButton);
        EXPECT_EQ(titles, loadingCaptions(p.first, p.first + 24));
    }
    // Each opening starts again at the first page.
    map->close();
    QTest::mouseClick(map->Option1[2], Qt::LeftButton);
    QTest::mouseClick(editorWindow->Command3, Qt::LeftButton);
    EXPECT_EQ(map->MapPage, 0);
    EXPECT_TRUE(map->Option1[0]->isChecked());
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

    FrmEDMap* map = open();
    env.clock.advance(1);
    QTest::mouseClick(map->Option1[1], Qt::LeftButton);
    QTest::mouseClick(map->Command1, Qt::LeftButton);
    const platform::Surface& s = map->surface();
    const int ox = 60;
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
    ASSERT_TRUE(f.resize(30 * 1420 + 12));
    const QByteArray before = fileBytes(path);
    const QByteArray rosterBefore = fileBytes(env.file(stagefiles::RosterFileName));

    FrmEDMap* map = open();
    env.clock.advance(1);
    QTest::mouseClick(map->Option1[1], Qt::LeftButton);
    QTest::mouseClick(map->Command1, Qt::LeftButton);
    const platform::Surface& s = map->surface();
    bool black = true;
    // From the second row of thumbnails on; the grass of row 22 of a stored stage above reaches y 46.
    for (int y = 47; y < 230; ++y)
        for (int x = 0; x < 300; ++x)
            black = black && s.pixel(x, y) == Black;
    EXPECT_TRUE(black) << "stages 31 to 50 lie past the end of the file";
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(env.file(stagefiles::RosterFileName)), rosterBefore);

    QFile::remove(path);
    QTest::mouseClick(map->Command1, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path)) << "a missing file is not made";
    EXPECT_EQ(titles.last(), "Maps View");
}
