// Packs the stage texts under assets/stages/ into the two stage files, or with --show draws them in the
// terminal. Any malformed stage stops the build with its file, line and fault, so nothing half-right ships.
//
//   pack_stages <output folder> <stage text>...
//   pack_stages --show <stage text>...
#include "stagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <map>

namespace {

using stagefiles::StageCount;

constexpr int MainStages = 25;

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

bool readStages(const QStringList& paths, std::map<int, stagetext::StageSource>& stages)
{
    bool good = true;
    std::map<int, QString> seenIn;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            err() << name << ": cannot be read\n";
            good = false;
            continue;
        }
        const stagetext::ParseResult parsed = stagetext::parseStage(f.readAll());
        for (const QString& e : parsed.errors)
            err() << name << ": " << e << "\n";
        if (!parsed.ok()) {
            good = false;
            continue;
        }
        const int n = parsed.source.stage;
        if (seenIn.count(n)) {
            err() << name << ": stage " << n << " is already given by " << seenIn[n] << "\n";
            good = false;
            continue;
        }
        seenIn[n] = name;
        stages[n] = parsed.source;
    }
    return good;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

int pack(const QDir& out, const QStringList& paths)
{
    std::map<int, stagetext::StageSource> stages;
    bool good = readStages(paths, stages);
    for (int n = 1; n <= MainStages; ++n) {
        if (!stages.count(n)) {
            err() << "main stage " << n << " is missing\n";
            good = false;
        }
    }
    if (!good) {
        err() << "pack_stages: the stage files were not written\n";
        return 1;
    }

    // Slots without a stage stay all zero: an edit stage never saved.
    QByteArray maps(StageCount * stagefiles::MapSlotLength, '\0');
    QByteArray rosters(StageCount * stagefiles::RosterSlotLength, '\0');
    for (const auto& [n, s] : stages) {
        maps.replace((n - 1) * stagefiles::MapSlotLength, stagefiles::MapSlotLength, s.map.toSlot());
        rosters.replace((n - 1) * stagefiles::RosterSlotLength, stagefiles::RosterSlotLength, s.roster.toSlot());
    }
    QDir().mkpath(out.path());
    if (!writeFile(out.filePath(stagefiles::MapFileName), maps) || !writeFile(out.filePath(stagefiles::RosterFileName), rosters)) {
        err() << "pack_stages: cannot write the stage files into " << out.path() << "\n";
        return 1;
    }
    return 0;
}

int show(const QStringList& paths)
{
    std::map<int, stagetext::StageSource> stages;
    const bool good = readStages(paths, stages);
    QTextStream o(stdout);
    static const char* names[stagefiles::KindCount] = {"ﾉｯﾍﾟﾗ", "ｶｯﾊﾟ", "ｶﾗｶｻ", "ﾅﾏｸﾋﾞ", "ｸﾋﾞｸﾞﾙﾏ", "ｶｸﾚﾐﾉ", "ｴﾝﾏ"};
    for (const auto& [n, s] : stages) {
        o << "stage " << n << ":";
        for (int k = 0; k < stagefiles::KindCount; ++k)
            if (s.roster.Count[k])
                o << " " << QString::fromUtf8(names[k]) << " " << s.roster.Count[k];
        o << "  (total " << s.roster.total() << ")\n" << stagetext::asciiPicture(s) << "\n";
    }
    return good ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 1 && args.front() == QLatin1String("--show"))
        return show(args.mid(1));
    if (args.isEmpty()) {
        err() << "usage: pack_stages <output folder> <stage text>... | pack_stages --show <stage text>...\n";
        return 2;
    }
    const QDir out(args.takeFirst());
    return pack(out, args);
}
