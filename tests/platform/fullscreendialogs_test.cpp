// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and windows opened from a window shown full screen: inside the picture, centred at its factor,
// without a title bar of the scene's own; they take the keyboard and the pad (which follows the focus)
// while open and give both back when closed.
#include "platform/core/dialogs.h"
#include "platform/desktop/displayscale.h"
#include "platform/desktop/fullscreenhost.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// For the message box about to open: `act` on it once it shows, then, a moment later, reject it should it
// still be open and set `stuck`, so that a key that never reached it fails the test instead of hanging it.
void whenTheBoxOpens(bool& stuck, std::function<void(QMessageBox*)> act)
{
    QTimer::singleShot(0, [&stuck, act] {
        QPointer<QMessageBox> box;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        ASSERT_FALSE(box.isNull());
        act(box);
        QTimer::singleShot(0, [&stuck, box] {
            if (box && box->isVisible()) {
                stuck = true;
                box->reject();
            }
        });
    });
}

// A window that writes down the keys it is given.
class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        setFixedSize(160, 120);
        setFocusPolicy(Qt::StrongFocus);
    }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

// A small window of its own, as the help and the stage choice are: a child window of the one shown.
// A box that notes the keys it gets and closes on Esc.
class KeyedBox : public QWidget {
public:
    KeyedBox(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
    {
        setFixedSize(60, 40);
        setFocusPolicy(Qt::StrongFocus);
    }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        keys << e->key();
        if (e->key() == Qt::Key_Escape)
            close();
    }
};

class Opened : public KeyedBox {
public:
    explicit Opened(QWidget* parent) : KeyedBox(parent, Qt::Dialog)
    {
        move(-500, -500); // wherever its own code would place it on the desktop
    }
};

struct FullScreenDialogs : ::testing::Test {
    KeyWindow window;
    FullScreenHost host;

    void SetUp() override
    {
        window.show();
        host.enter(&window);
        QApplication::setActiveWindow(&host);
        QCoreApplication::processEvents();
    }
    // A key as the keyboard gives it: to the full-screen window, which passes it on to what has the focus.
    void press(int key)
    {
        ASSERT_NE(host.windowHandle(), nullptr);
        QTest::keyClick(host.windowHandle(), Qt::Key(key));
    }
    // A key as a pad gives it: to the focus widget, else the active window.
    void padPress(int key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // Where the box stands in the picture, in the shown window's pixels.
    QRectF placeOf(const QWidget* w) const
    {
        const QGraphicsProxyWidget* p = w->graphicsProxyWidget();
        const QGraphicsProxyWidget* shown = window.graphicsProxyWidget();
        return shown->mapRectFromItem(p, p->boundingRect());
    }
};

TEST_F(FullScreenDialogs, aWindowItOpensStandsCentredInThePictureAndHasTheKeyboardUntilClosed)
{
    Opened help(&window);
    help.show();
    QCoreApplication::processEvents();
    ASSERT_NE(help.graphicsProxyWidget(), nullptr) << "shown inside the full screen";
    EXPECT_TRUE(help.graphicsProxyWidget()->windowFlags().testFlag(Qt::FramelessWindowHint)) << "no scene title bar";
    EXPECT_EQ(placeOf(&help), QRectF(50, 40, 60, 40));
    EXPECT_EQ(help.graphicsProxyWidget()->sceneTransform().m11(), window.graphicsProxyWidget()->sceneTransform().m11())
        << "at the picture's factor";

    padPress(Qt::Key_Left);
    press(Qt::Key_Space);
    EXPECT_EQ(help.keys, (QList<int>{Qt::Key_Left, Qt::Key_Space}));
    EXPECT_TRUE(window.keys.isEmpty()) << "the key went through to the window behind";
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(help.isHidden());

    press(Qt::Key_Down);
    padPress(Qt::Key_Right);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Down, Qt::Key_Right})) << "the window has the keyboard back at once";
}

// A box too tall for the screen at the picture's factor (the settings over a small window on a large
// screen): shown whole, at the largest whole factor at which it fits, and still answering its keys.
TEST_F(FullScreenDialogs, aBoxTooLargeForTheScreenAtThePicturesFactorIsShownWholeAtALowerWholeFactor)
{
    const int k = host.factor();
    const QSize screen = host.size() * displayScale(); // device pixels
    Opened settings(&window);
    settings.setFixedSize(60, screen.height() / k + 10);
    const int fits = fittingScale(settings.size(), screen);
    ASSERT_LT(fits, k) << "the box fits at the picture's factor: nothing to prove";
    settings.show();
    QCoreApplication::processEvents();
    const QGraphicsProxyWidget* p = settings.graphicsProxyWidget();
    ASSERT_NE(p, nullptr);
    const QRectF shown = host.viewportTransform().mapRect(p->sceneBoundingRect());
    const QRectF device(shown.topLeft() * displayScale(), shown.size() * displayScale());
    EXPECT_DOUBLE_EQ(device.height(), double(settings.height() * fits)) << "a whole number of device pixels a pixel";
    EXPECT_DOUBLE_EQ(device.width(), double(settings.width() * fits));
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(screen)).contains(device)) << "runs off the screen";
    EXPECT_EQ(device.left(), std::floor(device.left())) << "between device pixels";
    EXPECT_EQ(device.top(), std::floor(device.top())) << "between device pixels";
    EXPECT_NEAR(device.center().x(), screen.width() / 2.0, fits);
    EXPECT_NEAR(device.center().y(), screen.height() / 2.0, fits);
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(settings.isHidden());
}

TEST_F(FullScreenDialogs, aMessageBoxOpensInThePictureAnswersItsKeysAndGivesTheKeyboardBack)
{
    for (const auto& [key, expected] : {std::pair{int(Qt::Key_Escape), Answer::Cancel},
                                        std::pair{int(Qt::Key_Return), Answer::Ok}}) {
        QRectF place;
        bool inside = false, stuck = false;
        whenTheBoxOpens(stuck, [&, key = key](QMessageBox* box) {
            inside = box->graphicsProxyWidget() != nullptr;
            if (inside)
                place = placeOf(box);
            press(key);
        });
        EXPECT_EQ(dialogs().message(QStringLiteral("よろしいですか？"), QString(), true), expected);
        EXPECT_FALSE(stuck) << "the key did not reach the box";
        EXPECT_TRUE(inside) << "the box opened outside the full screen";
        EXPECT_NEAR(place.center().x(), 80, 1);
        EXPECT_NEAR(place.center().y(), 60, 1);
        QCoreApplication::processEvents();
        window.keys.clear();
        press(Qt::Key_Up);
        EXPECT_EQ(window.keys, QList<int>{Qt::Key_Up});
    }
}


// A page the window keeps and opens again and again, as the help and the stage choices are: a tool window
// of the shown window that blocks the rest of the program while open and closes itself on Esc.
class KeptPage : public KeyedBox {
public:
    explicit KeptPage(QWidget* parent)
        : KeyedBox(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setWindowModality(Qt::ApplicationModal);
    }
};

// The same window goes in and out of full screen while the windows it opens come and go: each opens inside
// the picture exactly when it opens in full screen and as a window of its own otherwise, whichever way
// it opened the time before, and the keyboard comes back to the shown window when it closes.
struct SwitchingFullScreen : ::testing::Test {
    KeyWindow window;
    FullScreenHost host;

    void SetUp() override
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    bool fullScreen() const { return host.hosted() == &window; }
    void setFullScreen(bool on)
    {
        if (on) {
            host.enter(&window);
            QApplication::setActiveWindow(&host);
        } else {
            host.leave();
            QApplication::setActiveWindow(&window);
        }
        QCoreApplication::processEvents();
    }
    // Where keys from the keyboard go: the full screen, or the window that has the keyboard.
    QWindow* keyboard(const QWidget* opened) const
    {
        return fullScreen() ? host.windowHandle() : opened->window()->windowHandle();
    }
    void press(const QWidget* opened, int key)
    {
        QWindow* to = keyboard(opened);
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, Qt::Key(key));
    }
    // Shown the way the mode asks: inside the picture at its centre, or on the desktop as a window.
    void expectShownRightly(const QWidget* w, const char* what)
    {
        SCOPED_TRACE(std::string(what) + (fullScreen() ? " in full screen" : " in a window"));
        ASSERT_TRUE(w->isVisible());
        if (fullScreen()) {
            const QGraphicsProxyWidget* p = w->graphicsProxyWidget();
            ASSERT_NE(p, nullptr) << "not inside the picture";
            const QRectF place = window.graphicsProxyWidget()->mapRectFromItem(p, p->boundingRect());
            EXPECT_NEAR(place.center().x(), window.width() / 2.0, 1);
            EXPECT_NEAR(place.center().y(), window.height() / 2.0, 1);
            EXPECT_FALSE(w->windowHandle() && w->windowHandle()->isVisible()) << "a window of its own as well";
        } else {
            EXPECT_EQ(w->graphicsProxyWidget(), nullptr) << "still taken for the full screen";
            ASSERT_NE(w->windowHandle(), nullptr);
            EXPECT_TRUE(w->windowHandle()->isVisible()) << "no window of its own on the desktop";
            EXPECT_FALSE(w->testAttribute(Qt::WA_DontShowOnScreen));
        }
    }
    void expectKeyboardBack()
    {
        QCoreApplication::processEvents();
        window.keys.clear();
        if (fullScreen())
            QTest::keyClick(host.windowHandle(), Qt::Key_Up);
        else
            QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        EXPECT_EQ(window.keys, QList<int>{Qt::Key_Up}) << (fullScreen() ? "in full screen" : "in a window");
    }
};

// Windowed first and full screen next, and the other way round, twice over.
const std::vector<bool> Modes{false, true, false, true, true, false};

TEST_F(SwitchingFullScreen, aPageTheWindowKeepsOpensInsideExactlyWhenFullScreen)
{
    KeptPage page(&window);
    for (bool on : Modes) {
        setFullScreen(on);
        page.show();
        QCoreApplication::processEvents();
        expectShownRightly(&page, "the kept page");
        press(&page, Qt::Key_Right);
        press(&page, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(page.isHidden());
        EXPECT_EQ(page.keys, (QList<int>{Qt::Key_Right, Qt::Key_Escape}));
        page.keys.clear();
        expectKeyboardBack();
    }
}

TEST_F(SwitchingFullScreen, aWindowMadeAnewAtEveryOpeningOpensInsideExactlyWhenFullScreen)
{
    for (bool on : Modes) {
        setFullScreen(on);
        QPointer<KeptPage> settings = new KeptPage(&window);
        settings->setAttribute(Qt::WA_DeleteOnClose);
        settings->show();
        QCoreApplication::processEvents();
        expectShownRightly(settings, "a new window");
        press(settings, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(settings.isNull());
        expectKeyboardBack();
    }
}

TEST_F(SwitchingFullScreen, aMessageBoxOpensInsideExactlyWhenFullScreen)
{
    for (bool on : Modes) {
        setFullScreen(on);
        bool stuck = false;
        whenTheBoxOpens(stuck, [&](QMessageBox* box) {
            expectShownRightly(box, "a message box");
            press(box, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs().message(QStringLiteral("よろしいですか？"), QString(), true), Answer::Cancel);
        EXPECT_FALSE(stuck) << "Esc did not reach the box";
        expectKeyboardBack();
    }
}

// F11 while a box is open: the box stays open as it is, now a window of its own over the window it
// belongs to, and answers its keys; once it closes the window has the keyboard, and the box opens as
// a window the next time.
TEST_F(SwitchingFullScreen, aBoxOpenWhenFullScreenEndsGoesOnAsAWindowOverItsOwner)
{
    window.move(40, 30);
    KeptPage page(&window);
    setFullScreen(true);
    page.show();
    QCoreApplication::processEvents();
    press(&page, Qt::Key_Right);
    setFullScreen(false);
    expectShownRightly(&page, "the page open across the switch");
    EXPECT_TRUE(window.geometry().contains(page.geometry().center())) << "not over its window";
    press(&page, Qt::Key_Left);
    press(&page, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.isHidden());
    EXPECT_EQ(page.keys, (QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape})) << "state lost on the way";
    expectKeyboardBack();
    page.show();
    QCoreApplication::processEvents();
    expectShownRightly(&page, "the page opened again");
    page.close();
}

TEST_F(SwitchingFullScreen, aMessageBoxOpenWhenFullScreenEndsCanStillBeAnswered)
{
    setFullScreen(true);
    bool stuck = false;
    whenTheBoxOpens(stuck, [&](QMessageBox* box) {
        setFullScreen(false);
        expectShownRightly(box, "a message box open across the switch");
        press(box, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs().message(QStringLiteral("よろしいですか？"), QString(), true), Answer::Ok);
    EXPECT_FALSE(stuck) << "the box could not be answered";
    expectKeyboardBack();
}

// A box that ends full screen itself and closes at once (the settings, saved with full screen off) never
// shows up on the desktop on its way out.
TEST_F(SwitchingFullScreen, aBoxThatClosesAsFullScreenEndsNeverFlashesOnTheDesktop)
{
    KeptPage settings(&window);
    setFullScreen(true);
    settings.show();
    QCoreApplication::processEvents();
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            shows += e->type() == QEvent::Show;
            return false;
        }
    } counter;
    settings.installEventFilter(&counter);
    host.leave();
    settings.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(settings.windowHandle() && settings.windowHandle()->isVisible());
    settings.removeEventFilter(&counter);
}

} // namespace
