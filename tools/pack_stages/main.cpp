// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the stage texts under assets/stages/ into the two stage files, or with --show draws them in the
// terminal. Any malformed stage stops the build with its file, line and fault, so nothing half-right ships.
//
//   pack_stages <output folder> <stage text>...
//   pack_stages --show <stage text>...
#include "stagefiles/stagemodel.h"
#include "stagefiles/stagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

// One stream over stderr, made on the first call and shared by every report, so faults from
// reading, packing and showing come out in the order they are found.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Reads each file whole and names it by its bare file name for the reports. A file that cannot be
// opened is reported and skipped while the rest are still read, so one run lists every fault; the
// result is false if any file was skipped.
bool readTexts(const QStringList& paths, QList<stagetext::NamedText>& texts)
{
    bool good = true;
    for (const QString& path : paths) {
        QFile f(path);
        const QString name = QFileInfo(path).fileName();
        if (!f.open(QIODevice::ReadOnly)) {
            err() << name << ": cannot be read\n";
            good = false;
            continue;
        }
        texts.append({name, f.readAll()});
    }
    return good;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the earlier stage file as it was.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

int pack(const QDir& out, const QStringList& paths)
{
    QList<stagetext::NamedText> texts;
    // Packing runs even after a read failed, so the readable texts still report their faults;
    // nothing is written unless both steps succeeded.
    const bool read = readTexts(paths, texts);
    const stagetext::PackedStages packed = stagetext::packStages(texts);
    for (const QString& e : packed.errors)
        err() << e << "\n";
    if (!read || !packed.ok()) {
        err() << "pack_stages: the stage files were not written\n";
        return 1;
    }
    QDir().mkpath(out.path());
    if (!writeFile(out.filePath(stagefiles::MapFileName), packed.maps) ||
        !writeFile(out.filePath(stagefiles::RosterFileName), packed.rosters)) {
        err() << "pack_stages: cannot write the stage files into " << out.path() << "\n";
        return 1;
    }
    return 0;
}

int show(const QStringList& paths)
{
    QList<stagetext::NamedText> texts;
    bool good = readTexts(paths, texts);
    QTextStream o(stdout);
    for (const stagetext::NamedText& t : texts) {
        // Each text is parsed on its own, with no check for two files giving the same stage, and
        // its picture is drawn even when it has faults.
        const stagetext::ParseResult parsed = stagetext::parseStage(t.text);
        for (const QString& e : parsed.errors)
            err() << t.name << ": " << e << "\n";
        good = good && parsed.ok();
        const stagetext::StageSource& s = parsed.source;
        o << t.name << ", stage " << s.stage << ":";
        for (int k = 0; k < stagefiles::KindCount; ++k)
            if (s.roster.Count[k])
                o << " " << stagefiles::kindName(k) << " " << s.roster.Count[k];
        o << "  (total " << s.roster.total() << ")\n" << stagetext::asciiPicture(s) << "\n";
    }
    return good ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --show counts only as the first argument. Otherwise the first argument is the output folder,
    // and with no texts after it packStages reports every main stage missing.
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.front() == QLatin1String("--show"))
        return show(args.mid(1));
    if (args.isEmpty()) {
        err() << "usage: pack_stages <output folder> <stage text>... | pack_stages --show <stage text>...\n";
        return 2;
    }
    const QDir out(args.takeFirst());
    return pack(out, args);
}
