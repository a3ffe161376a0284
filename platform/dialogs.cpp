/*
 * Shows the program's message boxes, text prompts and file choosers with Qt, each placed over the
 * active window. dialogs() hands out the built-in Qt implementation unless setDialogs installed
 * another one, so callers reach either through the same reference. The two file choosers are
 * defined on Dialogs itself and call Qt's file dialogs directly.
 */
#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("ruzoクロネム");
}

namespace {

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, bool okCancel) override
    {
        QMessageBox box(QApplication::activeWindow());
        // An empty title falls back to the program's own title, as in input().
        box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        box.setText(text);
        box.setStandardButtons(okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        // Escape gives Cancel in an OK/Cancel box; in an OK-only box it gives Ok, so dismissing
        // that box still counts as Ok.
        box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    }

    QString input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(),
                                             title.isEmpty() ? applicationTitle() : title, prompt,
                                             QLineEdit::Normal, defaultText, &ok);
        // Cancelling gives a null string, whatever was typed.
        return ok ? text : QString();
    }

    void beep() override { QApplication::beep(); }

    void setWaitCursor(bool on) override
    {
        // Calls must pair: each true pushes onto Qt's override-cursor stack and each false pops
        // one.
        if (on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }
};

QtDialogs g_qt;
Dialogs* g_dialogs = nullptr;

} // namespace

QString Dialogs::openFileName(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

QString Dialogs::saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

Dialogs& dialogs()
{
    // Without an installed implementation the Qt one answers; setDialogs(nullptr) returns to it.
    return g_dialogs ? *g_dialogs : g_qt;
}

void setDialogs(Dialogs* d)
{
    g_dialogs = d;
}

} // namespace platform
