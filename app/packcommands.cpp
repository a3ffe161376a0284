// SPDX-License-Identifier: GPL-3.0-or-later
#include "packcommands.h"

#include "platform/core/files.h"
#include "platform/core/filelock.h"
#include "platform/core/paths.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"
#include "stagefiles/userfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <QCoreApplication>

namespace {

// Exit codes of the pack commands: a missing or unreadable input, or a data-folder problem, gives
// Unreadable; anything else that stops a command gives Refused.
constexpr int Done = 0, Refused = 1, Unreadable = 2;

void say(std::FILE* to, const QString& text)
{
    // The newline is added before converting to the local 8-bit encoding, so each message reaches
    // the terminal as one whole line in its own encoding.
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), to);
}

// Prints the reason to standard error with the program's prefix and hands back the code, so a
// caller can end with a single return refuse(...).
int refuse(int code, const QString& why)
{
    say(stderr, QStringLiteral("kuronemu: %1").arg(why));
    return code;
}

// A pack with a fault in every stage would fill the terminal: the first few faults, then how many in all.
constexpr int FaultsShown = 5;

void sayFaults(const QString& file, const QList<stagetext::Fault>& faults)
{
    // Both bounds are checked, so a short list prints whole; with 12 faults, faults 0 to 4 print,
    // then one line saying 7 more of 12.
    for (int i = 0; i < faults.size() && i < FaultsShown; ++i)
        say(stderr, QStringLiteral("kuronemu: %1: %2").arg(file, faults[i].japanese));
    if (faults.size() > FaultsShown)
        say(stderr, QCoreApplication::translate("CommandLine", "kuronemu: %1: ほかに %2 件の誤りがあります（全部で %3 件）。")
                        .arg(file)
                        .arg(faults.size() - FaultsShown)
                        .arg(faults.size()));
}

int exportStages(const StartOptions& o, const QString& mapPath, const QString& rosterPath)
{
    const QFileInfo target(o.exportStagesFile);
    // A target that exists but is a folder or another non-file is refused before any work; a
    // target that does not exist yet is accepted.
    if (target.exists() && !target.isFile())
        return refuse(Refused, QCoreApplication::translate("CommandLine", "「%1」は普通のファイルではありません。").arg(o.exportStagesFile));
    for (const QString& p : {mapPath, rosterPath})
        if (!QFileInfo(p).isFile())
            return refuse(Unreadable, QCoreApplication::translate("CommandLine", "ステージファイル「%1」が見つかりません。").arg(QFileInfo(p).fileName()));
    stagetext::PackHeader header;
    // The pack's title is the target's name without its last extension, so "levels.txt" gives
    // "levels".
    header.title = target.completeBaseName();
    const stagetext::PackExport out = stagetext::exportPack(mapPath, rosterPath, o.exportFirst, o.exportLast, header);
    // Every stage left out is reported before the verdict, so even a failed export names the
    // stages at fault.
    for (const QString& left : out.leftOut)
        say(stderr, QStringLiteral("kuronemu: %1").arg(left));
    if (!out.ok())
        return refuse(Refused, out.leftOut.isEmpty() ? out.why : QCoreApplication::translate("CommandLine", "書き出せるステージがありません。"));
    // QSaveFile replaces the target only at commit, so a failed open, a short write or a failed
    // commit leaves any earlier file as it was.
    QSaveFile f(o.exportStagesFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(out.text) != out.text.size() || !f.commit())
        return refuse(Refused, QCoreApplication::translate("CommandLine", "「%1」に書き込めません。").arg(o.exportStagesFile));
    // The stage count passed as the plural number picks the matching translated form.
    say(stdout, QCoreApplication::translate("CommandLine", "ステージ %1 を「%2」に書き出しました。", nullptr, int(out.stages.size()))
                    .arg(stagetext::slotList(out.stages), o.exportStagesFile));
    if (!out.leftOut.isEmpty())
        say(stderr, QStringLiteral("kuronemu: %1").arg(QCoreApplication::translate("CommandLine", "誤りのあるステージ（%n個）は書き出していません。", nullptr, int(out.leftOut.size()))));
    return Done;
}

int importStages(const StartOptions& o, const QString& mapPath, const QString& rosterPath)
{
    const stagefiles::UserFile file = stagefiles::readUserFile(o.importStagesFile, stagetext::LargestPack);
    // A file that cannot be read ends the import as Unreadable, with the reader's own reason.
    if (!file.ok())
        return refuse(Unreadable, file.why);
    const stagetext::PackResult parsed = stagetext::parsePack(file.bytes);
    // Parsing and the slot checks below all run before anything is written, so a faulty pack
    // changes no stage at all.
    if (!parsed.ok()) {
        sayFaults(o.importStagesFile, parsed.faults);
        return refuse(Refused, QCoreApplication::translate("CommandLine", "パックに誤りがあるので、何も書きかえませんでした。"));
    }
    const QList<stagetext::Fault> slotFaults = stagetext::importFaults(parsed.pack);
    if (!slotFaults.isEmpty()) {
        sayFaults(o.importStagesFile, slotFaults);
        return refuse(Refused, QCoreApplication::translate("CommandLine", "何も書きかえませんでした。"));
    }
    const QList<int> occupied = stagetext::occupiedSlots(mapPath, parsed.pack);
    // Without --replace, any slot of the pack that already holds a stage refuses the whole import.
    if (!occupied.isEmpty() && !o.replaceStages)
        return refuse(Refused, QCoreApplication::translate("CommandLine", "ステージ %1 にはもうステージがあります。書きかえるときは --replace を"
                                              "付けてください。何も書きかえませんでした。", nullptr, int(occupied.size()))
                                   .arg(stagetext::slotList(occupied)));
    QString why;
    if (!stagetext::importPack(mapPath, rosterPath, parsed.pack, &why))
        return refuse(Refused, QCoreApplication::translate("CommandLine", "ステージを書き込めませんでした。%1").arg(why));
    QList<int> found;
    // The stages reported are those of the parsed pack, in the pack's order.
    for (const stagetext::StageSource& s : parsed.pack.stages)
        found.append(s.stage);
    say(stdout, QCoreApplication::translate("CommandLine", "ステージ %1 を入れました。", nullptr, int(found.size())).arg(stagetext::slotList(found)));
    return Done;
}

} // namespace

void completeInterruptedSaves()
{
    const QString mapPath = platform::dataFile(stagefiles::MapFileName);
    stagefiles::finishInterruptedSave(mapPath, platform::dataFile(stagefiles::RosterFileName));
    platform::FileLock lock(mapPath);
    // Leftover temporaries are removed only when the lock is taken, so another running copy's save
    // keeps its files; the map, roster and journal names are handed to the cleanup.
    if (lock.lock())
        platform::removeLeftoverTemporaries(platform::dataDir(),
                                            {stagefiles::MapFileName, stagefiles::RosterFileName,
                                             QFileInfo(stagefiles::saveJournalPath(mapPath)).fileName()});
}

bool packCommandRequested(const StartOptions& options)
{
    // Either file name being set means a pack command; when both are set, runPackCommand runs the
    // import.
    return !options.exportStagesFile.isEmpty() || !options.importStagesFile.isEmpty();
}

int runPackCommand(const StartOptions& options, const QString& dataDirProblem)
{
    // A data-folder problem refuses before any stage file is touched.
    if (!dataDirProblem.isEmpty())
        return refuse(Unreadable, dataDirProblem);
    const QString mapPath = platform::dataFile(stagefiles::MapFileName);
    const QString rosterPath = platform::dataFile(stagefiles::RosterFileName);
    // Interrupted saves are completed before either command reads the stage files, so both
    // commands start from files that are whole.
    completeInterruptedSaves();
    return options.importStagesFile.isEmpty() ? exportStages(options, mapPath, rosterPath)
                                               : importStages(options, mapPath, rosterPath);
}
