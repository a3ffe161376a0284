// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes, input boxes, file dialogs, the beep and the wait pointer. Windows ask through dialogs(); the program
// installs Qt's (desktop/qtdialogs.h), tests a scripted double (platform/testing). Without either, every
// box closes at once, as a check without windows needs.

#include <QString>

class QWidget;

namespace platform {

enum class Answer { Ok, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title gives the application's own title.
    virtual Answer message(const QString& text, const QString& title, bool okCancel) = 0;
    // Cancel gives an empty text.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual void beep() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // A file picked in the file dialog, to read from or to write to; an empty text when cancelled (and
    // always, where there is no file dialog).
    // filter as Qt writes it, e.g. "ステージ (*.txt)".
    virtual QString openFileName(const QString& title, const QString& filter);
    virtual QString saveFileName(const QString& title, const QString& suggested, const QString& filter);
};

Dialogs& dialogs();
// Installs d (not owned); nullptr brings back the program's dialogs.
void setDialogs(Dialogs* d);
// The program's own dialogs (not owned), answered whenever none are installed.
void setProgramDialogs(Dialogs* d);

// The title that message boxes without one of their own carry.
QString applicationTitle();

} // namespace platform
