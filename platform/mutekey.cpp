// SPDX-License-Identifier: GPL-3.0-or-later
#include "mutekey.h"

#include "sound.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

// True where the player types: a line, text or spin box, or a combo box only when it is editable.
bool takesText(const QObject* o)
{
    if (const auto* box = qobject_cast<const QComboBox*>(o))
        return box->isEditable();
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

class MuteKey final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Only a bare M or Shift+M mutes; any other modifier, or a key aimed at a text widget,
        // passes on untouched.
        if (k->key() != Qt::Key_M || (k->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) ||
            takesText(watched))
            return false;
        // Taken here, the key goes no further: no window sees an M.
        if (!k->isAutoRepeat())
            setSoundMuted(!soundMuted());
        // Auto-repeats are swallowed as well, so holding M toggles once and types nothing.
        return true;
    }
};

} // namespace

QObject* makeMuteKeyFilter(QObject* parent)
{
    return new MuteKey(parent);
}

void installMuteKey()
{
    // A filter on the application object sees key presses for every window before they arrive.
    qApp->installEventFilter(makeMuteKeyFilter(qApp));
}

} // namespace platform
