// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the store screenshots from the game's real windows, drawn offscreen on a virtual clock with a
// fixed random seed, so the pictures show the game as it is built and come out the same every time.
//   screenshots <outdir> [N] [--lang L]   writes title.png, play.png and editor.png; play and editor show
//                                         main stage N (default 3), so a reshaped stage can be looked at
//                                         as it plays; L (ja or en) is the language of the windows
#include "common/programvalues.h"
#include "common/screens.h"
#include "editor/editorwindow.h"
#include "frontend/titlewindow.h"
#include "game/playwindow.h"
#include "platform/core/language.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/testing/doubles.h"
#include "platform/core/timer.h"
#include "platform/desktop/ui.h"
#include "stagefiles/stagefiles.h"

#include "platform/desktop/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool save(QWidget& w, const QDir& out, const QString& name)
{
    QApplication::processEvents();
    const QPixmap shot = w.grab();
    if (shot.isNull() || !shot.save(out.filePath(name), "PNG")) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(out.filePath(name)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QString language = platform::Japanese;
    if (argc >= 4 && std::string_view(argv[argc - 2]) == "--lang") {
        language = QString::fromLatin1(argv[argc - 1]);
        argc -= 2;
    }
    const int stage = argc == 3 ? std::atoi(argv[2]) : 3;
    if (argc < 2 || argc > 3 || stage < 1 || stage > 25 || !platform::isLanguage(language)) {
        std::fprintf(stderr, "usage: screenshots <outdir> [stage 1-25] [--lang ja|en]\n");
        return 2;
    }
    QApplication app(argc, argv);
    platform::useQtDialogs();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir data;
    if (!QDir().mkpath(out.path()) || !data.isValid()) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    // A fresh data folder with the shipped stages, so no player's files show and none are written.
    platform::setAssetDir(platform::builtAssetDir());
    for (const QString& f : {stagefiles::MapFileName, stagefiles::RosterFileName}) {
        const QString target = QDir(data.path()).filePath(f);
        QFile::copy(QDir(platform::builtAssetDir()).filePath(f), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    platform::setDataDir(data.path());
    if (!platform::installLanguage(language)) {
        std::fprintf(stderr, "screenshots: no translation into %s\n", qPrintable(language));
        return 1;
    }
    platform::installWindowFonts();
    platform::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::RecordingSound sound;
    platform::rnd().seed(20261214);
    screens::handlers() = {};

    bool ok = true;
    {
        TitleWindow title;
        title.open();
        clock.advance(3000); // the title's fire has drawn its first flickers
        ok = save(title, out, QStringLiteral("title.png")) && ok;
    }
    {
        game::PlayWindow play;
        programValues().StartStage = stage;
        play.load();
        play.show();
        // The stage in play some seconds on: the yokai have risen and walk.
        if (!clock.runUntil([&play] { return play.playing(); }, 20000)) {
            std::fprintf(stderr, "screenshots: the stage never started\n");
            return 1;
        }
        clock.advance(9000);
        ok = save(play, out, QStringLiteral("play.png")) && ok;
        play.hide();
    }
    {
        editor::EditorWindow editor;
        editor.load();
        editor.show();
        // The same stage as the play screen, loaded as the player loads it.
        editor.stageList->setCurrentRow(stage - 1);
        editor.LoadMap();
        clock.advance(500);
        ok = save(editor, out, QStringLiteral("editor.png")) && ok;
        editor.hide();
    }
    return ok ? 0 : 1;
}
