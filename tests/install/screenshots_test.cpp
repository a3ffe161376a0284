// SPDX-License-Identifier: GPL-3.0-or-later
// The store screenshots are the real windows: each has the size of its window as the game opens it,
// shows a drawn screen rather than an empty one, and no two are the same picture.
#include "editor/frmedmain.h"
#include "frontend/frmop.h"
#include "game/frmmain.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <functional>

namespace {

QImage shot(const QString& name)
{
    return QImage(QDir(QStringLiteral(KURONEMU_SCREENSHOT_DIR)).filePath(name)).convertToFormat(QImage::Format_RGB32);
}

struct Screen {
    const char* file;
    std::function<QSize()> windowSize; // the size of the window, loaded as the game loads it
};

class Screenshot : public testing::TestWithParam<Screen> {};

TEST_P(Screenshot, isTheLoadedWindowDrawn)
{
    const QImage img = shot(QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(img.isNull()) << GetParam().file;
    EXPECT_EQ(img.size(), GetParam().windowSize());
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            colours.insert(img.pixel(x, y));
    EXPECT_GE(colours.size(), 16) << GetParam().file << " looks empty";
}

template <typename W>
QSize loadedSize()
{
    TestEnv env;
    W w;
    w.load();
    return w.size();
}

INSTANTIATE_TEST_SUITE_P(Windows, Screenshot,
                         testing::Values(Screen{"title.png", loadedSize<FrmOP>},
                                         Screen{"play.png", loadedSize<game::FrmMain>},
                                         Screen{"editor.png", loadedSize<editor::FrmEDMain>}),
                         [](const auto& info) { return std::string(QString::fromLatin1(info.param.file).section('.', 0, 0).toLatin1()); });

TEST(Screenshots, areThreeDifferentPictures)
{
    const QImage title = shot(QStringLiteral("title.png")), play = shot(QStringLiteral("play.png")),
                 editor = shot(QStringLiteral("editor.png"));
    EXPECT_NE(title, play);
    EXPECT_NE(play, editor);
    EXPECT_NE(title, editor);
}

} // namespace
