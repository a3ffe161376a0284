// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line. Every option the program takes is one row of the option table in options.cpp;
// parsing never touches the screen or the files, so a table of argument lists tests it.

#include <QString>
#include <QStringList>

struct StartOptions {
    int scale = 0;           // 1 to 8; 0 when not given
    bool forgetScale = false; // "--scale auto": back to the factor that fits the screen
    bool fullscreen = false;
    QString dataDir;         // empty when not given
    QString replayFile;      // --replay: watch this recording
    QString verifyReplayFile; // --verify-replay: check this recording without windows
    QString exportStagesFile; // --export-stages: write stages exportFirst..exportLast as a pack, no window
    int exportFirst = 26, exportLast = 100;
    QString importStagesFile; // --import-stages: put a pack into the edit slots, no window
    bool replaceStages = false; // --replace: an import may overwrite slots that hold a stage
    bool replayBrowser = false; // --replays: open the list of recordings instead of the title
    bool online = false;        // --online: open the online screen instead of the title
    QString language;           // --lang: "ja" or "en"; empty when not given
    int replaySpeed = 0;        // --speed: a watched recording's pace as a power of two, -2 (×¼) to 3 (×8)
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    StartOptions options;
    QString text; // help or version text for standard output, or the error message for standard error
};

// Exit code of a command line the program refuses.
constexpr int CommandLineErrorExitCode = 2;

// Reads the arguments, program name first (as QCoreApplication::arguments gives them).
ParsedCommandLine parseCommandLine(const QStringList& arguments);

QString programVersion();
