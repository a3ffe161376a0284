// SPDX-License-Identifier: GPL-3.0-or-later
#include "filereport.h"

#include "platform/core/paths.h"
#include "platform/media/soundmodule.h"
#include "online/http.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// What the title window draws and plays first; if these are found, so is the rest of the folder.
const char* const kTitleFiles[] = {"title_bg.png", "title_logo.png", "PChara.png", "title_fire.png", "appear.wav"};

} // namespace

bool fileReportRequested()
{
    return qEnvironmentVariableIsSet("KURONEMU_REPORT_FILES");
}

int reportFiles(const QString& dataFolderProblem, const QStringList& stageFiles)
{
    QTextStream out(stdout);
    bool complete = dataFolderProblem.isEmpty();
    out << "asset folder: " << platform::assetDir() << '\n';
    out << "data folder: " << platform::dataDir() << '\n';
    // Reported, not required: without its module the game is silent but whole.
    const QString module = platform::soundModuleFile();
    out << "sound module: " << (module.isEmpty() ? QStringLiteral("missing") : module) << '\n';
    // The same for the network: without it the online screen says so and the rest plays on.
    const QString network = online::onlineModuleFile();
    out << "online module: " << (network.isEmpty() ? QStringLiteral("missing") : network) << '\n';
    if (!dataFolderProblem.isEmpty())
        out << "data folder problem: " << dataFolderProblem << '\n';
    for (const char* name : kTitleFiles) {
        const QString path = platform::findAsset(QString::fromLatin1(name));
        complete = complete && !path.isEmpty();
        out << "title file " << name << ": " << (path.isEmpty() ? QStringLiteral("missing") : path) << '\n';
    }
    for (const QString& name : stageFiles) {
        const QString path = platform::dataFile(name);
        const bool found = QFileInfo(path).isFile();
        complete = complete && found;
        out << "stage file " << name << ": " << (found ? path : QStringLiteral("missing")) << '\n';
    }
    out.flush();
    return complete ? 0 : 1;
}
