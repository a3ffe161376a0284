// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qtdialogs.h"

#include "platform/core/dialogs.h"

#include "platform/desktop/fullscreenhost.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QCoreApplication>

namespace platform {

namespace {

// The window a dialog belongs to: the active one, else the game's window.
QWidget* dialogParent()
{
    QWidget* active = QApplication::activeWindow();
    // In full screen the box belongs to the window shown there, so that it opens inside the picture.
    if (auto* host = qobject_cast<FullScreenHost*>(active); host && host->hosted())
        return host->hosted();
    if (active)
        return active;
    // Between two screens (a game just over) no window may have the keyboard: the box still belongs over
    // the game's window, not in the middle of the desktop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
            && !qobject_cast<QDialog*>(w))
            return w;
    return nullptr;
}

// The look of the game's own windows: black, with light text in the game's gothic type.
void dressLikeTheGame(QDialog* d)
{
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, QColor(24, 24, 24));
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Button, QColor(48, 48, 48));
    pal.setColor(QPalette::ButtonText, Qt::white);
    pal.setColor(QPalette::Highlight, classicColour(12));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    d->setPalette(pal);
    d->setAutoFillBackground(true);
    d->setFont(makeFont(font::PGothic, 11));
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Centred over the window it belongs to and wholly on that window's screen (in full screen the host
// places it).
void placeOverParent(QDialog* d)
{
    d->adjustSize();
    if (QWidget* p = d->parentWidget(); p && !p->window()->graphicsProxyWidget())
        centreOver(d, p->window());
}

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, bool okCancel) override
    {
        QMessageBox box(dialogParent());
        dressLikeTheGame(&box);
        box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        box.setText(text);
        box.setStandardButtons(okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
        placeOverParent(&box);
        return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    }

    QString input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog box(dialogParent());
        dressLikeTheGame(&box);
        box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        box.setLabelText(prompt);
        box.setTextEchoMode(QLineEdit::Normal);
        box.setTextValue(defaultText);
        box.setInputMode(QInputDialog::TextInput);
        placeOverParent(&box);
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

    void beep() override { QApplication::beep(); }

    QString openFileName(const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), title, QString(), filter);
    }

    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(dialogParent(), title, suggested, filter);
    }

    void setWaitCursor(bool on) override
    {
        if (on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }
};

QtDialogs g_qt;

} // namespace

void useQtDialogs()
{
    setProgramDialogs(&g_qt);
}

} // namespace platform
