// SPDX-License-Identifier: GPL-3.0-or-later
// When a dialog or a child window closes, the keyboard goes back to the window that opened it, and a window
// shown while no window has the keyboard takes it. The offscreen platform, like X without a window
// manager, hands the focus to no one by itself.
#include "platform/core/dialogs.h"
#include "platform/desktop/focusreturn.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct FocusReturnFixture : ::testing::Test {
    std::unique_ptr<QObject> watcher{platform::makeFocusReturn(nullptr)};
    FocusReturnFixture() { qApp->installEventFilter(watcher.get()); }
    ~FocusReturnFixture() override { qApp->removeEventFilter(watcher.get()); }

    static void settle() { QCoreApplication::processEvents(); }
    static QWindow* keyboardWindow() { return QGuiApplication::focusWindow(); }
    // Under X the keyboard arrives with the server's answer: waits for it, woken by the change itself,
    // and gives up after a while when it never comes.
    static bool keyboardReaches(const QWidget& w)
    {
        settle();
        if (keyboardWindow() == w.windowHandle())
            return true;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
            if (keyboardWindow() == w.windowHandle())
                loop.quit();
        });
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(3000);
        loop.exec();
        return keyboardWindow() == w.windowHandle();
    }

    // A game window that counts the keys it receives.
    struct Counting : QWidget {
        int keys = 0;
        Counting() { setFocusPolicy(Qt::StrongFocus); resize(300, 200); }
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    };
};

struct ClosingCase {
    const char* what;
    std::function<void(QWidget* opener)> openAndClose;
};

} // namespace

TEST_F(FocusReturnFixture, theOpenerTakesTheKeysAgainWhenAnythingItOpenedCloses)
{
    const ClosingCase cases[] = {
        {"message box", [](QWidget*) {
             QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
             platform::dialogs().message(QStringLiteral("?"), QString(), true);
         }},
        {"name box", [](QWidget*) {
             QTimer::singleShot(0, [] { static_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
             platform::dialogs().input(QStringLiteral("name"), QString(), QStringLiteral("Tom"));
         }},
        {"file dialog", [](QWidget* opener) {
             QFileDialog files(opener);
             files.setOption(QFileDialog::DontUseNativeDialog);
             QTimer::singleShot(0, [&files] { files.reject(); });
             files.exec();
         }},
        {"child window", [](QWidget* opener) {
             QWidget help(opener, Qt::Window);
             help.resize(200, 100);
             help.show();
             help.activateWindow();
             keyboardReaches(help);
             help.close();
         }},
        {"window of its own", [](QWidget*) {
             QWidget list;
             list.resize(200, 100);
             list.show();
             list.activateWindow();
             keyboardReaches(list);
             list.close();
         }},
    };
    for (const auto& c : cases) {
        Counting game;
        game.show();
        game.activateWindow();
        ASSERT_TRUE(keyboardReaches(game)) << c.what;
        c.openAndClose(&game);
        EXPECT_TRUE(keyboardReaches(game)) << c.what;
        ASSERT_NE(keyboardWindow(), nullptr) << c.what;
        QTest::keyClick(keyboardWindow(), Qt::Key_F11);
        EXPECT_EQ(game.keys, 1) << c.what;
    }
}

// From the recordings list to watching: the list closes after the viewer opened, or before it.
TEST_F(FocusReturnFixture, aWindowThatTakesOverFromAClosingOneKeepsTheKeys)
{
    for (bool viewerFirst : {true, false}) {
        Counting title, list, viewer;
        title.show();
        settle();
        title.hide();
        list.show();
        list.activateWindow();
        settle();
        if (viewerFirst) {
            viewer.show();
            list.hide();
        } else {
            list.hide();
            settle();
            viewer.show();
        }
        EXPECT_TRUE(keyboardReaches(viewer)) << viewerFirst;
    }
}
