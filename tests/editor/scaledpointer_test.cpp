// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on a scaled screen, driven by pointer events in device pixels through its window, as the
// window system delivers them: every device pixel under a cell means that cell. Runs in the scaled test
// runs (Qt's scale factor at 2 and at 3); unscaled it has nothing to show.
#include "editortest.h"

#include "tests/support/testenv.h"

#include <QLabel>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace editor;

namespace {

class ScaledScreen_EditorPointer : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<EditorWindow>();
        w->load();
        w->show();
        scale = qRound(w->devicePixelRatio());
    }

    // A pointer event at a device pixel of the field, given from the field's top-left device pixel.
    void send(QEvent::Type type, int dx, int dy, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton)
    {
        QWindow* window = w->windowHandle();
        const QPoint fieldOrigin = w->fieldView->mapTo(w.get(), QPoint(0, 0)) * scale;
        // Window-local logical position of the device pixel's top-left corner, as a native event gives it.
        const QPointF local = QPointF(fieldOrigin.x() + dx, fieldOrigin.y() + dy) / scale;
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), held, button, type, Qt::NoModifier,
                            ++timestamp);
    }

    TestEnv env;
    std::unique_ptr<EditorWindow> w;
    int scale = 1;
    int timestamp = 0;
};

TEST_F(ScaledScreen_EditorPointer, everyDevicePixelOfACellMeansThatCell)
{
    if (scale == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    const int cellDevice = CellPixels * scale;
    // Along the diagonal, every device pixel of the field surface in each direction (479 x 367: its last
    // cells are a pixel short).
    const QSize device = w->fieldView->size() * scale;
    for (int d = 0; d < device.width(); ++d) {
        const int dy = std::min(d, device.height() - 1);
        send(QEvent::MouseMove, d, dy, Qt::NoButton);
        const QString expected = QStringLiteral("%1,%2").arg(d / cellDevice).arg(dy / cellDevice);
        ASSERT_EQ(w->pointerLabel->text(), expected) << "device pixel " << d << "," << dy;
    }
}

TEST_F(ScaledScreen_EditorPointer, aClickOnTheLastDevicePixelOfACellPaintsThatCell)
{
    if (scale == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    const int last = CellPixels * scale - 1;
    const struct {
        Cell cell;
        int dx, dy; // device pixel inside the cell
    } clicks[] = {{{10, 4}, last, 0}, {{3, 7}, 0, last}, {{28, 21}, last, last}, {{0, 0}, last, last}};
    editortest::chooseTile(*w, 1);
    EdMap expected;
    for (const auto& c : clicks) {
        const int dx = c.cell.x * CellPixels * scale + c.dx, dy = c.cell.y * CellPixels * scale + c.dy;
        send(QEvent::MouseButtonPress, dx, dy, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, dx, dy, Qt::NoButton, Qt::LeftButton);
        expected.set(c.cell.x, c.cell.y, 1);
    }
    EXPECT_TRUE(w->edit().map.sameField(expected));
}

TEST_F(ScaledScreen_EditorPointer, aToolGestureStartsAndEndsOnTheCellsUnderThePointer)
{
    if (scale == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    const int last = CellPixels * scale - 1;
    const auto at = [&](int cell) { return cell * CellPixels * scale + last; };
    w->setTool(ToolKind::Box);
    editortest::chooseTile(*w, 6);
    send(QEvent::MouseButtonPress, at(2), at(2), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(4), at(3), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(4), at(3), Qt::NoButton, Qt::LeftButton);
    EdMap expected;
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 4; ++x)
            expected.set(x, y, 6);
    EXPECT_TRUE(w->edit().map.sameField(expected));
    EXPECT_EQ(w->history().undoSteps(), 1u);
}

} // namespace
