// SPDX-License-Identifier: GPL-3.0-or-later
#include "onlinekit.h"

#include "online/http.h"
#include "platform/core/paths.h"
#include "stagefiles/packtransfer.h"

#include <QDir>
#include <QFile>

namespace onlinetest {

// The settings are saved before any change, so the destructor can restore them exactly; only the
// address and sendRuns are changed.
OnlineSettings::OnlineSettings(const QString& server, bool sendRuns)
    : before_(platform::currentPlayerSettings())
{
    platform::PlayerSettings s = before_;
    s.serverAddress = server;
    s.sendRuns = sendRuns;
    platform::applyPlayerSettings(s);
    online::setOnlineModuleDir(platform::builtModuleDir());
}

OnlineSettings::~OnlineSettings()
{
    platform::applyPlayerSettings(before_);
}

QByteArray goldenRecording(const QString& name)
{
    QFile f(QDir(QStringLiteral(KURONEMU_GOLDEN_DIR)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray packInSlot(const QString& mapPath, const QString& rosterPath, int slot, const QString& title)
{
    stagetext::PackHeader header;
    header.title = title;
    header.author = QStringLiteral("tester");
    // Exports stage 1 and reads it back; an empty result means the export did not parse or held no
    // stage, which callers check with isEmpty.
    const stagetext::PackExport exported = stagetext::exportPack(mapPath, rosterPath, 1, 1, header);
    stagetext::PackResult read = stagetext::parsePack(exported.text);
    if (!read.ok() || read.pack.stages.isEmpty())
        return {};
    // Only the first stage's slot number changes before the pack is written again.
    read.pack.stages.front().stage = slot;
    return stagetext::writePack(read.pack);
}

} // namespace onlinetest
