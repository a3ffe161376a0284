// SPDX-License-Identifier: GPL-3.0-or-later
// The store screenshots are the real windows, in Japanese and in English: each has the size of its window
// as the game opens it, shows a drawn screen rather than an empty one, no two are the same picture and the
// languages differ; the repository keeps a set of them (the metainfo points there) of the same sizes.
#include "editor/editorwindow.h"
#include "frontend/titlewindow.h"
#include "game/playwindow.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <functional>
#include <string>

namespace {

const char* const Languages[] = {"ja", "en"};

QImage shot(const char* folder, const char* language, const QString& name)
{
    return QImage(QDir(QString::fromLatin1(folder)).filePath(QString::fromLatin1(language) + u'/' + name))
        .convertToFormat(QImage::Format_RGB32);
}

QImage taken(const char* language, const QString& name)
{
    return shot(KURONEMU_SCREENSHOT_DIR, language, name);
}

struct Screen {
    const char* file;
    std::function<QSize()> windowSize; // the size of the window, loaded as the game loads it
};

// What is wrong with a screenshot of a window of the given size: missing, another size, or an empty screen.
std::string problemOf(const QImage& img, QSize window)
{
    if (img.isNull())
        return "missing";
    if (img.size() != window)
        return "is " + std::to_string(img.width()) + "x" + std::to_string(img.height()) + ", the window "
               + std::to_string(window.width()) + "x" + std::to_string(window.height());
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            colours.insert(img.pixel(x, y));
    return colours.size() < 16 ? "looks empty" : "";
}

class Screenshot : public testing::TestWithParam<Screen> {};

TEST_P(Screenshot, isTheLoadedWindowDrawnInEachLanguage)
{
    const QString file = QString::fromLatin1(GetParam().file);
    const QSize window = GetParam().windowSize();
    for (const char* language : Languages)
        EXPECT_EQ(problemOf(taken(language, file), window), "") << language << '/' << GetParam().file;
}

// The kept pictures are the ones the metainfo shows. They are renewed for a release (the build target
// update_screenshots copies in the ones the build takes), not with every change of a window, so here they
// only have to show a window of today's size.
TEST_P(Screenshot, isKeptInTheRepositoryAtTheWindowsSize)
{
    const QString file = QString::fromLatin1(GetParam().file);
    const QSize window = GetParam().windowSize();
    for (const char* language : Languages)
        EXPECT_EQ(problemOf(shot(KURONEMU_KEPT_SCREENSHOT_DIR, language, file), window), "")
            << "packaging/screenshots/" << language << '/' << GetParam().file
            << "; `cmake --build build --target update_screenshots` renews it";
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
                         testing::Values(Screen{"title.png", loadedSize<TitleWindow>},
                                         Screen{"play.png", loadedSize<game::PlayWindow>},
                                         Screen{"editor.png", loadedSize<editor::EditorWindow>}),
                         [](const auto& info) { return std::string(QString::fromLatin1(info.param.file).section('.', 0, 0).toLatin1()); });

TEST(Screenshots, areThreeDifferentPicturesInEachLanguage)
{
    for (const char* language : Languages) {
        const QImage title = taken(language, QStringLiteral("title.png")), play = taken(language, QStringLiteral("play.png")),
                     editor = taken(language, QStringLiteral("editor.png"));
        EXPECT_NE(title, play) << language;
        EXPECT_NE(play, editor) << language;
        EXPECT_NE(title, editor) << language;
    }
}

// The English pictures show the English texts: the title's menu at least reads differently.
TEST(Screenshots, differBetweenTheLanguages)
{
    EXPECT_NE(taken("ja", QStringLiteral("title.png")), taken("en", QStringLiteral("title.png")));
}

} // namespace
