// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/dialogs.h"

#include <QCoreApplication>

namespace platform {

QString applicationTitle()
{
    return QCoreApplication::translate("Game", "ruzoクロネム");
}

namespace {

// Without the program's dialogs (a check without windows, the server) every box closes at once.
class ClosedDialogs final : public Dialogs {
public:
    // Every box answers Cancel, so an OK/Cancel question counts as refused and nothing that waits
    // on OK goes ahead.
    Answer message(const QString&, const QString&, bool) override { return Answer::Cancel; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

ClosedDialogs g_closed;
// Set by setProgramDialogs; answers whenever setDialogs has installed nothing or has been given
// nullptr.
Dialogs* g_default = nullptr;
Dialogs* g_dialogs = nullptr;

} // namespace

QString Dialogs::openFileName(const QString&, const QString&)
{
    return {};
}

QString Dialogs::saveFileName(const QString&, const QString&, const QString&)
{
    return {};
}

// Answers with the installed dialogs first, then the program's own, and finally with g_closed, so
// a caller always gets some Dialogs to ask even when nothing was ever installed.
Dialogs& dialogs()
{
    if (g_dialogs)
        return *g_dialogs;
    return g_default ? *g_default : g_closed;
}

void setDialogs(Dialogs* d)
{
    g_dialogs = d;
}

void setProgramDialogs(Dialogs* d)
{
    g_default = d;
}

} // namespace platform
