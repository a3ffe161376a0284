// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and opening the online module, once, when the first request needs it.
#include "http.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace online {

namespace {

QString& moduleDir()
{
    static QString dir;
    return dir;
}

// Never deleted: statics go after the application object, and Qt Network's objects are not to be taken
// down then; the program's end takes it with everything else.
HttpTransport*& opened()
{
    static HttpTransport* t = nullptr;
    return t;
}

} // namespace

void setOnlineModuleDir(const QString& dir)
{
    moduleDir() = dir;
}

QString onlineModuleFile()
{
    if (!moduleDir().isEmpty()) {
        const QString file = QDir(moduleDir()).filePath(QLatin1String(OnlineModuleFileName));
        return QFileInfo(file).isFile() ? file : QString();
    }
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("."), QStringLiteral(KURONEMU_INSTALLED_MODULE_DIR)}) {
        const QString file =
            QDir::cleanPath(programDir.filePath(candidate + u'/' + QLatin1String(OnlineModuleFileName)));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

HttpTransport* openTransport(QString* problem)
{
    if (opened())
        return opened();
    const QString file = onlineModuleFile();
    if (file.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("%1 not found").arg(QLatin1String(OnlineModuleFileName));
        return nullptr;
    }
    QLibrary module(file);
    const auto make = reinterpret_cast<MakeHttpTransport>(module.resolve(MakeHttpTransportSymbol));
    if (!make) {
        if (problem)
            *problem = module.errorString();
        return nullptr;
    }
    opened() = make(); // the module stays loaded for the rest of the run
    return opened();
}

bool transportOpened()
{
    return opened() != nullptr;
}

} // namespace online
