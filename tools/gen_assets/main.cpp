// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture and synthesises every sound of the game into the folder given as argument.
//   gen_assets <outdir>
//   gen_assets --contact-sheet <file.png> <outdir>   also writes one review picture of all sheets
//   gen_assets --desktop-art <outdir>                 only the application icons
#include "catalogue.h"
#include "contact.h"
#include "desktopart.h"
#include "preview.h"
#include "wav.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <map>

namespace {

// QSaveFile writes to a temporary file and only replaces the target on commit. A failed open or
// commit returns false and leaves any earlier file at the path as it was.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // Drops the program name, so args holds only the user's words.
    args.removeFirst();
    // Checked before anything else. This mode draws nothing but the desktop art and exits with
    // that function's result.
    if (args.size() == 2 && args[0] == QLatin1String("--desktop-art"))
        return art::writeDesktopArt(args[1]);
    QString contactPath;
    // The option takes the next word as the sheet's path. Exactly one word, the output folder,
    // must remain after it.
    if (args.size() >= 2 && args[0] == QLatin1String("--contact-sheet")) {
        contactPath = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: gen_assets [--contact-sheet <file.png>] <outdir>\n");
        // Exit codes: 2 for wrong usage and 1 for any file that could not be made or written.
        return 2;
    }
    const QDir out(args[0]);
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gen_assets: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    std::vector<std::pair<QString, QImage>> made;
    // The first picture that fails to save stops the run. Files already written stay in the
    // folder.
    for (const auto& asset : art::allPictures()) {
        const QImage img = asset.make();
        if (!img.save(out.filePath(asset.name), "PNG")) {
            std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(asset.name));
            return 1;
        }
        // Every picture is kept in memory, whether or not a contact sheet was asked for.
        made.emplace_back(asset.name, img);
    }
    std::vector<std::pair<QString, QImage>> waves;
    for (const auto& sound : art::allSounds()) {
        const std::vector<int16_t> samples = sound.make();
        if (!writeFile(out.filePath(sound.name), art::wavFile(samples, art::kSampleRate))) {
            std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(sound.name));
            return 1;
        }
        if (!contactPath.isEmpty())
            waves.emplace_back(sound.name, art::waveformPicture(samples));
    }
    // Waveforms go after the pictures, so the contact sheet shows pictures first and sounds after
    // them.
    made.insert(made.end(), waves.begin(), waves.end());
    if (!contactPath.isEmpty()) {
        // This gives the preview lookup by name. If two entries share a name, the map keeps the
        // first.
        std::map<QString, QImage> byName(made.begin(), made.end());
        const QImage preview = art::fieldPreview(byName);
        // For "out/sheet.png" this writes "out/sheet-preview.png". With no dot, left(-1) keeps the
        // whole path, so "sheet" becomes "sheet-preview.png".
        preview.save(contactPath.left(contactPath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("-preview.png"), "PNG");
        // Put at the front so the contact sheet opens with the assembled play screen.
        made.insert(made.begin(), {QStringLiteral("play screen preview"), preview});
    }
    if (!contactPath.isEmpty() && !art::contactSheet(made).save(contactPath, "PNG")) {
        std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(contactPath));
        return 1;
    }
    return 0;
}
