// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and windows opened from a window shown full screen: inside the picture, centred at its factor,
// without a title bar of the scene's own; they take the keyboard and the pad (which follows the focus)
// while open and give both back when closed.
#include "platform/dialogs.h"
#include "platform/fullscreenhost.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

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
class Opened : public QWidget {
public:
    explicit Opened(QWidget* parent) : QWidget(parent, Qt::Dialog)
    {
        setFixedSize(60, 40);
        setFocusPolicy(Qt::StrongFocus);
        move(-500, -500); // wherever its own code would place it on the desktop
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

TEST_F(FullScreenDialogs, aMessageBoxOpensInThePictureAnswersItsKeysAndGivesTheKeyboardBack)
{
    for (const auto& [key, expected] : {std::pair{int(Qt::Key_Escape), Answer::Cancel},
                                        std::pair{int(Qt::Key_Return), Answer::Ok}}) {
        QRectF place;
        bool inside = false, stuck = false;
        QTimer::singleShot(0, [&, key = key] {
            QPointer<QMessageBox> box;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                    box = b;
            ASSERT_FALSE(box.isNull());
            inside = box->graphicsProxyWidget() != nullptr;
            if (inside)
                place = placeOf(box);
            press(key);
            // Should the key not have reached the box, it is closed all the same: the test fails, never hangs.
            QTimer::singleShot(0, [&, box] {
                if (box && box->isVisible()) {
                    stuck = true;
                    box->reject();
                }
            });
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

} // namespace
