// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/datadiroption.h"
#include "platform/desktop/displayscale.h"
#include "platform/desktop/fullscreenhost.h"
#include "platform/core/paths.h"
#include "platform/desktop/surfacewidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct FitCase {
    QSize content, area;
    double share;
    int expected;
};

class FittingScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingScale, isTheLargestWholeFactorThatFits)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fittingScale(c.content, c.area, c.share), c.expected);
}

// The play window is 618 × 417 outside its frame.
INSTANTIATE_TEST_SUITE_P(
    Table, FittingScale,
    ::testing::Values(FitCase{{618, 417}, {1920, 1040}, 0.85, 2}, // a full-HD desktop with a panel
                      FitCase{{618, 417}, {2560, 1400}, 0.85, 2}, // height decides: 1190 / 417
                      FitCase{{618, 417}, {3840, 2100}, 0.85, 4},
                      FitCase{{618, 417}, {1024, 700}, 0.85, 1},  // too small even once: still 1
                      FitCase{{618, 417}, {400, 300}, 0.85, 1},
                      FitCase{{618, 417}, {618 * 3, 417 * 3}, 1.0, 3}, // exactly three times: fits
                      FitCase{{618, 417}, {618 * 3 - 1, 417 * 3}, 1.0, 2},
                      FitCase{{100, 50}, {100000, 100000}, 1.0, MaxDisplayScale},
                      FitCase{{618, 417}, {}, 0.85, 1}, // no screen
                      FitCase{{}, {1920, 1080}, 0.85, 1}));

struct PointerCase {
    QPointF at;
    double x, y;
};

class ScaledScreen_SurfacePointer : public ::testing::TestWithParam<PointerCase> {};

// At 3x, device pixel 47 is two thirds into surface pixel 15: it must not round to 16, or the editor would
// paint the next cell at its edge. Runs in test_platform_scaled, with Qt's scale factor at 3.
TEST_P(ScaledScreen_SurfacePointer, meansTheSurfacePixelItIsOver)
{
    Surface s(64, 64);
    SurfaceWidget w(s);
    if (w.devicePixelRatio() == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    MouseInput seen;
    w.onMouseMove = [&](const MouseInput& in) { seen = in; };
    QMouseEvent e(QEvent::MouseMove, GetParam().at, w.mapToGlobal(GetParam().at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(seen.x, GetParam().x);
    EXPECT_EQ(seen.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(ScaledScreen, ScaledScreen_SurfacePointer,
                         ::testing::Values(PointerCase{{15.0, 16.0}, 15, 16}, PointerCase{{47 / 3.0, 48 / 3.0}, 15, 16},
                                           PointerCase{{15.99, 31.5}, 15, 31},
                                           PointerCase{{-1 / 3.0, -2.0}, -1, -2}, // outside while a button is held
                                           PointerCase{{63.75, 0.25}, 63, 0}));

// The settings and the state file of one test, in a folder of its own.
struct PrivateConfig {
    QTemporaryDir config;
    QByteArray stateBefore = qgetenv("XDG_STATE_HOME");
    PrivateConfig()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        qputenv("XDG_STATE_HOME", config.filePath(QStringLiteral("state")).toLocal8Bit());
    }
    ~PrivateConfig()
    {
        if (stateBefore.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateBefore);
    }
    QString settingsFile() const { return config.filePath(QStringLiteral("kuronemu/kuronemu.conf")); }
};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DisplayScale, choiceIsRememberedUntilForgotten)
{
    PrivateConfig here;
    EXPECT_EQ(rememberedDisplayScale(), 0);
    rememberDisplayScale(3);
    EXPECT_EQ(rememberedDisplayScale(), 3);
    rememberDisplayScale(0);
    EXPECT_EQ(rememberedDisplayScale(), 0);

    // A hand-edited settings file with a value out of range counts as no choice.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "kuronemu", "kuronemu").setValue("display/scale", 40);
    EXPECT_EQ(rememberedDisplayScale(), 0);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "kuronemu", "kuronemu").setValue("display/scale", "big");
    EXPECT_EQ(rememberedDisplayScale(), 0);
}

// The measured free area comes back only for the display and root size it was measured on, and a
// hand-edited area that is not a size counts as none, so the screen is measured again.
TEST(DisplayScale, measuredAreaIsRememberedForItsScreenOnly)
{
    PrivateConfig config;
    const QString here = QStringLiteral(":0 3840x2160");
    EXPECT_TRUE(rememberedAvailableScreen(here).isEmpty());
    rememberAvailableScreen(here, QSize(3840, 2112));
    EXPECT_EQ(rememberedAvailableScreen(here), QSize(3840, 2112));
    EXPECT_TRUE(rememberedAvailableScreen(QStringLiteral(":0 1920x1080")).isEmpty()) << "another monitor";
    EXPECT_TRUE(rememberedAvailableScreen(QStringLiteral(":1 3840x2160")).isEmpty()) << "another display";
    EXPECT_TRUE(rememberedAvailableScreen(QString()).isEmpty()) << "no signature, no memory";
    rememberAvailableScreen(QString(), QSize(800, 600));
    EXPECT_EQ(rememberedAvailableScreen(here), QSize(3840, 2112)) << "nothing is kept without a signature";

    for (const char* garbage : {"big", "0x600", "800x", "800x600x2", "-800x600", "99999x600"}) {
        gameStateFile().setValue("screen/available", garbage);
        EXPECT_TRUE(rememberedAvailableScreen(here).isEmpty()) << garbage;
    }
}

// What the game remembers by itself, and a --scale, go to the state file: the player's settings file keeps
// every byte, hand-written lines and all, and a read-only one is left alone. The next Save wins again.
TEST(DisplayScale, theStartWritesOnlyTheStateFile)
{
    PrivateConfig config;
    QDir().mkpath(QFileInfo(config.settingsFile()).absolutePath());
    const QByteArray handWritten = "# my keys\n[display]\nscale=2\n\n[keys]\nfire=J\n";
    {
        QFile f(config.settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(handWritten);
    }
    QFile::setPermissions(config.settingsFile(), QFile::ReadOwner);
    rememberAvailableScreen(QStringLiteral(":0 1280x800"), QSize(1280, 770));
    EXPECT_EQ(rememberedDisplayScale(), 2);
    rememberCommandLineScale(4);
    EXPECT_EQ(rememberedDisplayScale(), 4);
    rememberCommandLineScale(0);
    EXPECT_EQ(rememberedDisplayScale(), 0) << "--scale auto wins over the saved 2 until the next Save";
    EXPECT_EQ(bytesOf(config.settingsFile()), handWritten);
    EXPECT_EQ(rememberedAvailableScreen(QStringLiteral(":0 1280x800")), QSize(1280, 770));
    EXPECT_TRUE(gameStateFilePath().startsWith(config.config.filePath(QStringLiteral("state"))));
    forgetCommandLineChoices();
    EXPECT_EQ(rememberedDisplayScale(), 2);
    EXPECT_EQ(rememberedAvailableScreen(QStringLiteral(":0 1280x800")), QSize(1280, 770)) << "Save forgets no measure";
    QFile::setPermissions(config.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
}

// Without X (the offscreen platform of the tests, or a display that does not answer) there is no
// signature, and the screen is measured through Qt as before.
TEST(DisplayScale, noSignatureWithoutAnXDisplay)
{
    const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM"), displayBefore = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DISPLAY", ":0");
    EXPECT_TRUE(screenSignature().isEmpty());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", "/nonexistent/socket:7");
    EXPECT_TRUE(screenSignature().isEmpty());
    qunsetenv("DISPLAY");
    EXPECT_TRUE(screenSignature().isEmpty());
    qputenv("QT_QPA_PLATFORM", platformBefore);
    if (displayBefore.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", displayBefore);
}

class DataDirOption : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shipped.isValid() && root.isValid());
        for (const char* name : {"map.dat", "roster.dat"}) {
            QFile f(shipped.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("shipped ") + name);
        }
        oldAssets = assetDir();
        oldData = dataDir();
        setAssetDir(shipped.path());
    }
    void TearDown() override
    {
        setAssetDir(oldAssets);
        setDataDir(oldData);
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    const QStringList files{QStringLiteral("map.dat"), QStringLiteral("roster.dat")};
    QTemporaryDir shipped, root;
    QString oldAssets, oldData;
};

TEST_F(DataDirOption, makesAMissingFolderAndSeedsIt)
{
    const QString dir = root.filePath("a/b c");
    EXPECT_EQ(useDataDirOption(dir, files), QString());
    EXPECT_EQ(dataDir(), dir);
    EXPECT_EQ(contents(dir + "/map.dat"), "shipped map.dat");
    EXPECT_EQ(contents(dir + "/roster.dat"), "shipped roster.dat");
    EXPECT_TRUE(QFileInfo(dir + "/map.dat").isWritable());
}

TEST_F(DataDirOption, keepsThePlayersOwnFiles)
{
    const QString dir = root.path();
    {
        QFile f(root.filePath("map.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    EXPECT_EQ(useDataDirOption(dir, files), QString());
    EXPECT_EQ(contents(dir + "/map.dat"), "mine");
    EXPECT_EQ(contents(dir + "/roster.dat"), "shipped roster.dat");
}

TEST_F(DataDirOption, aFolderThatCannotBeMadeLeavesTheDataFolderAlone)
{
    {
        QFile f(root.filePath("plain"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString before = dataDir();
    const QString message = useDataDirOption(root.filePath("plain/sub"), files);
    EXPECT_TRUE(message.contains(root.filePath("plain/sub"))) << message.toStdString();
    EXPECT_EQ(dataDir(), before);
}

TEST_F(DataDirOption, missingShippedFilesAreReported)
{
    setAssetDir(root.filePath("nowhere"));
    const QString before = dataDir();
    EXPECT_FALSE(useDataDirOption(root.filePath("d"), files).isEmpty());
    EXPECT_EQ(dataDir(), before);
}

// A window of 40 x 30 pixels, its top-left quarter white: full screen shows it in the centre with every pixel
// a hard block of factor x factor, black around it.
TEST(FullScreenHost, showsTheWindowCentredInHardBlocksAndGivesItBack)
{
    QWidget window;
    window.setFixedSize(2 * 20, 2 * 15);
    Surface big(40, 30);
    big.box(0, 0, 19, 14, qRgb(255, 255, 255), true);
    auto* view = new SurfaceWidget(big, &window);
    view->move(0, 0);
    window.move(33, 44);
    window.show();

    FullScreenHost host;
    host.enter(&window);
    ASSERT_EQ(host.hosted(), &window);
    const QSize screen = host.size();
    const int k = host.factor();
    EXPECT_EQ(k, fittingScale(window.size(), screen));
    EXPECT_GT(k, 1);

    const QImage shot = host.viewport()->grab().toImage();
    const int left = (screen.width() - 40 * k) / 2, top = (screen.height() - 30 * k) / 2;
    auto at = [&](int x, int y) { return QColor(shot.pixel(x, y)).lightness(); };
    EXPECT_EQ(at(left, top), 255);
    EXPECT_EQ(at(left + 20 * k - 1, top + 15 * k - 1), 255); // last device pixel of the white quarter
    EXPECT_EQ(at(left + 20 * k, top), 0);
    EXPECT_EQ(at(left, top + 15 * k), 0);
    EXPECT_EQ(at(left - 1, top), 0); // black around
    EXPECT_EQ(at(left + 1, top - 1), 0);

    host.leave();
    EXPECT_EQ(host.hosted(), nullptr);
    EXPECT_TRUE(host.isHidden());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(33, 44));
}

TEST(FullScreenHost, aWindowThatHidesItselfIsGivenBack)
{
    QWidget window;
    window.setFixedSize(60, 40);
    window.show();
    FullScreenHost host;
    QWidget* given = nullptr;
    host.onHostedHidden = [&](QWidget* w) { given = w; };
    host.enter(&window);
    window.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(given, &window);
    EXPECT_EQ(host.hosted(), nullptr);
    EXPECT_TRUE(host.isHidden());
    EXPECT_TRUE(window.isHidden());
    window.show(); // an ordinary window again
    EXPECT_EQ(window.graphicsProxyWidget(), nullptr);
}

// The close box of the full screen closes the window it shows; a window that deletes itself on closing
// takes its proxy with it, and neither the host nor the program's end may touch that proxy again.
TEST(FullScreenHost, closingTheFullScreenOfAWindowThatDeletesItselfLeavesNothingBehind)
{
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(60, 40);
    window->show();
    {
        FullScreenHost host;
        host.enter(window);
        ASSERT_EQ(host.hosted(), window.data());
        host.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(host.hosted(), nullptr);
        host.enter(nullptr); // nothing to host; still usable
        QWidget next;
        next.setFixedSize(30, 20);
        next.show();
        host.enter(&next); // and the next window is taken in as the first was
        EXPECT_EQ(host.hosted(), &next);
    }
}

// A window that writes down, at each change of activation, whether it has the keyboard.
class ActivationLog : public QWidget {
public:
    QList<bool> changes;

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::ActivationChange)
            changes << isActiveWindow();
        QWidget::changeEvent(e);
    }
};

// Going full screen is no loss of the keyboard for the window (a game would pause and drop its keys); in
// full screen, another window taking the keyboard is one, as it is for a window on the desktop.
TEST(FullScreenHost, theWindowLosesTheKeyboardOnlyWhenAnotherWindowTakesIt)
{
    ActivationLog window;
    window.setFixedSize(120, 90);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    window.changes.clear();

    FullScreenHost host;
    host.enter(&window);
    QApplication::setActiveWindow(&host);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.changes.contains(false)) << "paused by going full screen";

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.changes.isEmpty());
    EXPECT_FALSE(window.changes.last()) << "another window has the keyboard";
}

} // namespace

// On a screen scaled n times the view moves by whole window pixels of n device pixels each; the picture
// must still stand exactly in the middle, to the device pixel, for every margin the screen leaves.
namespace {

class ScaledScreen_FullScreenCentre : public ::testing::TestWithParam<QSize> {};

TEST_P(ScaledScreen_FullScreenCentre, leavesEqualMarginsToTheDevicePixel)
{
    QWidget window;
    window.setFixedSize(GetParam());
    Surface white(GetParam().width(), GetParam().height());
    white.box(0, 0, GetParam().width() - 1, GetParam().height() - 1, qRgb(255, 255, 255), true);
    (new SurfaceWidget(white, &window))->move(0, 0);
    window.show();
    FullScreenHost host;
    host.enter(&window);
    const QImage shot = host.viewport()->grab().toImage();
    auto lit = [&](int x, int y) { return QColor(shot.pixel(x, y)).lightness() > 128; };
    const int midY = shot.height() / 2, midX = shot.width() / 2;
    int left = 0, right = 0, top = 0, bottom = 0;
    while (left < shot.width() && !lit(left, midY))
        ++left;
    while (right < shot.width() && !lit(shot.width() - 1 - right, midY))
        ++right;
    while (top < shot.height() && !lit(midX, top))
        ++top;
    while (bottom < shot.height() && !lit(midX, shot.height() - 1 - bottom))
        ++bottom;
    const int k = host.factor();
    EXPECT_EQ(shot.width() - left - right, GetParam().width() * k);
    EXPECT_EQ(shot.height() - top - bottom, GetParam().height() * k);
    // Equal margins, or one device pixel more on the far side when the leftover is odd.
    EXPECT_EQ(right - left, (shot.width() - GetParam().width() * k) % 2);
    EXPECT_EQ(bottom - top, (shot.height() - GetParam().height() * k) % 2);
}

// The last is too large for the screen at the scale the windows are shown at: full screen shows it whole
// at the largest whole factor that fits, less than that scale.
INSTANTIATE_TEST_SUITE_P(ScaledScreen, ScaledScreen_FullScreenCentre,
                         ::testing::Values(QSize(101, 77), QSize(160, 90), QSize(61, 47), QSize(120, 123),
                                           QSize(300, 210)));

// A window too large for the screen at the windows' scale (a scale the player forced): full screen shows it
// whole, every window pixel still a hard block of whole device pixels.
TEST(ScaledScreen_FullScreenTooLarge, showsAllOfItInHardBlocks)
{
    const int n = displayScale();
    if (n < 2)
        GTEST_SKIP() << "only a scaled screen has a factor below its scale"; // test_platform_scaled runs it
    // One window pixel wider than the screen holds at the windows' own scale.
    const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
    const QSize size(logical.width() + 1, logical.height() / 2);
    QWidget window;
    window.setFixedSize(size);
    Surface checks(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
    (new SurfaceWidget(checks, &window))->move(0, 0);
    window.show();
    FullScreenHost host;
    host.enter(&window);

    const int k = host.factor();
    const QImage shot = host.viewport()->grab().toImage();
    const QSize screen = shot.size();
    EXPECT_EQ(k, fittingScale(size, screen));
    ASSERT_LT(k, n) << "the window fits at the windows' scale: nothing to prove";
    const int left = (screen.width() - size.width() * k) / 2, top = (screen.height() - size.height() * k) / 2;
    ASSERT_GE(left, 0);
    ASSERT_GE(top, 0);
    auto expected = [&](int x, int y) { return (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255); };
    // Every device pixel of a row through the middle, and of a column, belongs to its window pixel.
    int wrong = 0;
    const int wy = size.height() / 2, wx = size.width() / 2;
    for (int dy = 0; dy < k; ++dy)
        for (int x = 0; x < size.width() * k; ++x)
            wrong += QRgb(shot.pixel(left + x, top + wy * k + dy)) != expected(x / k, wy);
    for (int dx = 0; dx < k; ++dx)
        for (int y = 0; y < size.height() * k; ++y)
            wrong += QRgb(shot.pixel(left + wx * k + dx, top + y)) != expected(wx, y / k);
    EXPECT_EQ(wrong, 0) << "device pixels that show a neighbouring window pixel";
    EXPECT_EQ(QColor(shot.pixel(left - 1, top + wy * k)).lightness(), 0) << "black around";
    EXPECT_EQ(QColor(shot.pixel(left + size.width() * k, top + wy * k)).lightness(), 0) << "black around";
}

} // namespace

namespace {

QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

TEST(ChangedArea, isTheTilesThatDiffer)
{
    const QImage before = picture(481, 369);
    EXPECT_TRUE(changedArea(before, before).isEmpty());

    QImage after = before;
    after.setPixel(20, 40, qRgb(1, 0, 0));   // in the tile at (16, 32)
    after.setPixel(480, 368, qRgb(0, 0, 1)); // the last, partial tile
    const QRegion changed = changedArea(before, after);
    EXPECT_EQ(changed, QRegion(QRect(16, 32, 16, 16)) + QRegion(QRect(480, 368, 1, 1)));

    EXPECT_EQ(changedArea(picture(10, 10), after), QRegion(after.rect())); // another size: all of it
}

// A refresh repaints what changed; a pixel an expose showed early and that then changes back is still
// put right by the next refresh.
TEST(SurfaceWidget, showsEveryRefreshWhateverWasPaintedBetween)
{
    Surface s(64, 48);
    SurfaceWidget w(s);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // What the window system holds, not a fresh rendering of the widget.
    auto shownAt = [&](int x, int y) { return w.screen()->grabWindow(w.winId()).toImage().pixel(x, y) & 0xffffff; };

    s.refresh();
    s.setPixel(5, 5, qRgb(255, 0, 0));
    s.refresh();
    EXPECT_EQ(shownAt(5, 5), 0xff0000u);
    s.setPixel(40, 30, qRgb(0, 255, 0));
    w.repaint(); // an expose shows the green pixel before its refresh
    s.setPixel(40, 30, qRgb(0, 0, 0));
    s.refresh();
    EXPECT_EQ(shownAt(40, 30), 0u);
    EXPECT_EQ(shownAt(5, 5), 0xff0000u);
}

} // namespace

// A forced scale is kept where the largest window fits the free area with a title bar, and lowered to
// the largest that fits where it does not; never raised.
TEST(DisplayScale, aForcedScaleIsLoweredOnlyWhereTheLargestWindowWouldNotFit)
{
    const QSize largest(760, 470);
    const struct {
        QSize area;
        int fits[4]; // for --scale 1, 2, 3, 4
    } screens[] = {
        {{1280, 800}, {1, 1, 1, 1}},   // 1520 wide at 2x
        {{1920, 1080}, {1, 2, 2, 2}},  // 1410 + 40 tall at 3x
        {{1920, 1053}, {1, 2, 2, 2}},  // with a panel
        {{2560, 1440}, {1, 2, 2, 2}},  // 1410 + 40 > 1440 at 3x
        {{2560, 1600}, {1, 2, 3, 3}},
        {{3840, 2160}, {1, 2, 3, 4}},
        {{}, {1, 2, 3, 4}}, // not measured: as asked
    };
    for (const auto& s : screens)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(scaleThatFits(k, largest, s.area, 40), s.fits[k - 1]) << s.area.width() << "x" << s.area.height() << " at " << k;
}
