// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer events on a scaled screen, in device pixels through the window as the window system delivers
// them: every device pixel under a control (a box's buttons, the play screen's debug labels) means that
// control, up to its last row and column. Runs in the scaled test runs (2x and 3x).
#include "game/debugpanel.h"
#include "tests/support/testenv.h"

#include <QPushButton>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

namespace {

class Controls : public QWidget {
public:
    Controls()
    {
        resize(120, 60);
        left.setGeometry(10, 10, 40, 20);
        right.setGeometry(50, 10, 40, 20); // touching: the last column of one, the first of the other
        label.setGeometry(10, 30, 80, 14); // just under the left button
        label.setCaption(QStringLiteral("&God Mode : Off"));
        QObject::connect(&left, &QPushButton::clicked, [this] { clicks << QStringLiteral("left"); });
        QObject::connect(&right, &QPushButton::clicked, [this] { clicks << QStringLiteral("right"); });
        label.onClick = [this] { clicks << QStringLiteral("label"); };
    }
    QPushButton left{QStringLiteral("OK"), this};
    QPushButton right{QStringLiteral("キャンセル"), this};
    game::ClickLabel label{this};
    QStringList clicks;
};

class ScaledPointer : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        scale = qRound(w.devicePixelRatio());
    }
    // A click at a device pixel of the window, its position as a native event gives it.
    void click(int dx, int dy)
    {
        QWindow* window = w.windowHandle();
        const QPointF local = QPointF(dx, dy) / scale;
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            qt_handleMouseEvent(window, local, window->mapToGlobal(local),
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                type, Qt::NoModifier, timestamp += 1000); // far apart: no double click
    }
    std::string clickedAt(int dx, int dy)
    {
        w.clicks.clear();
        click(dx, dy);
        return w.clicks.join(QLatin1Char(' ')).toStdString();
    }

    TestEnv env;
    Controls w;
    int scale = 1;
    int timestamp = 0;
};

TEST_F(ScaledPointer, everyDevicePixelUnderAControlMeansThatControl)
{
    if (scale == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    // Across both buttons, every device pixel of a row through their middle.
    const int row = 20 * scale;
    for (int dx = 10 * scale; dx < 90 * scale; ++dx)
        ASSERT_EQ(clickedAt(dx, row), dx < 50 * scale ? "left" : "right") << "device pixel " << dx;
    // Down the left button into the label, every device pixel of a column through them.
    const int column = 30 * scale;
    for (int dy = 10 * scale; dy < 44 * scale; ++dy)
        ASSERT_EQ(clickedAt(column, dy), dy < 30 * scale ? "left" : "label") << "device pixel " << dy;
    // And the device pixels just outside mean nothing.
    EXPECT_EQ(clickedAt(10 * scale - 1, row), "");
    EXPECT_EQ(clickedAt(column, 44 * scale), "");
}

} // namespace
