// SPDX-License-Identifier: GPL-3.0-or-later
// Every printable key typed into a text field lands in it, M included, when the key comes the way a real one
// does: to the window first, then to the widget with the keyboard.
#include "platform/core/dialogs.h"
#include "platform/desktop/mutekey.h"
#include "platform/media/sound.h"
#include "platform/testing/doubles.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

QString printableKeys()
{
    QString all;
    for (char c = 0x20; c < 0x7f; ++c)
        all += QLatin1Char(c);
    return all;
}

// Types each key through the window system, as the keyboard would.
void typeThroughWindow(QWidget* field)
{
    QWindow* window = field->window()->windowHandle();
    for (QChar c : printableKeys())
        QTest::keyClick(window, c.toLatin1());
}

struct TextEntry : ::testing::Test {
    platform::testing::RecordingSound recorder;
    std::unique_ptr<QObject> filter{makeMuteKeyFilter(nullptr)};
    TextEntry() { qApp->installEventFilter(filter.get()); }
    ~TextEntry() override
    {
        qApp->removeEventFilter(filter.get());
        setSoundMuted(false);
    }
    // Shows field's window with the keyboard in field.
    static void focusOn(QWidget* field)
    {
        QWidget* window = field->window();
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
        // On a real X server the keyboard comes with the server's answer: woken by it, not by a clock.
        if (QGuiApplication::focusWindow() != window->windowHandle()) {
            QEventLoop loop;
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
                if (QGuiApplication::focusWindow() == window->windowHandle())
                    loop.quit();
            });
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            guard.start(3000);
            loop.exec();
        }
        field->setFocus();
    }
};

struct FieldCase {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QString(QWidget*)> text;
};

} // namespace

TEST_F(TextEntry, everyPrintableKeyIsTypedIntoEveryKindOfField)
{
    const FieldCase cases[] = {
        {"line", [](QWidget* p) { return new QLineEdit(p); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
        {"editable list", [](QWidget* p) { auto* b = new QComboBox(p); b->setEditable(true); return b; },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
        {"text", [](QWidget* p) { auto* t = new QTextEdit(p); t->setAcceptRichText(false); return t; },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
        {"plain text", [](QWidget* p) { return new QPlainTextEdit(p); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* field = c.make(&window);
        layout->addWidget(field);
        focusOn(field);
        ASSERT_TRUE(field->hasFocus()) << c.name;
        typeThroughWindow(field);
        EXPECT_EQ(c.text(field).toStdString(), printableKeys().toStdString()) << c.name;
        EXPECT_FALSE(soundMuted()) << c.name;
    }
}

TEST_F(TextEntry, theNameBoxAndTheFileDialogTakeEveryKey)
{
    QWidget game;
    game.resize(320, 200);
    focusOn(&game);
    // The box the game asks a name with, typed into while it waits.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* line = box->findChild<QLineEdit*>();
        line->clear();
        line->setFocus();
        typeThroughWindow(line);
        box->accept();
    });
    EXPECT_EQ(dialogs().input(QStringLiteral("name"), QString(), QStringLiteral("x")).toStdString(), printableKeys().toStdString());
    EXPECT_FALSE(soundMuted());

    QFileDialog files(&game);
    files.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, [&files] {
        auto* line = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(line, nullptr);
        line->setFocus();
        typeThroughWindow(line);
        EXPECT_EQ(line->text().toStdString(), printableKeys().toStdString());
        files.reject();
    });
    files.exec();
    EXPECT_FALSE(soundMuted());
}

TEST_F(TextEntry, mThroughAWindowWithoutATextFieldMutesOnceAndGoesNoFurther)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    auto* plain = new QWidget(&window);
    plain->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(plain);
    focusOn(plain);
    QTest::keyClick(window.windowHandle(), Qt::Key_M);
    EXPECT_TRUE(soundMuted());
    QTest::keyClick(window.windowHandle(), Qt::Key_M);
    EXPECT_FALSE(soundMuted());
    field->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_M);
    EXPECT_FALSE(soundMuted());
    EXPECT_EQ(field->text(), QStringLiteral("m"));
}
