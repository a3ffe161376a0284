// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/mutekey.h"

#include "platform/media/sound.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* TakesEveryKey = "kuronemuTakesEveryKey";

bool takesText(const QObject* o)
{
    if (!o)
        return false;
    if (o->property(TakesEveryKey).toBool())
        return true;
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
        if (k->key() != Qt::Key_M || (k->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier)))
            return false;
        // A key reaches the window itself before the widget with the keyboard; only the widget can say
        // whether text is being typed, so the key is judged there.
        if (!watched->isWidgetType() || takesText(watched) || takesText(QApplication::focusWidget()))
            return false;
        // Taken here, the key goes no further: no window sees an M.
        if (!k->isAutoRepeat())
            setSoundMuted(!soundMuted());
        return true;
    }
};

} // namespace

void setTakesEveryKey(QWidget* w, bool on)
{
    w->setProperty(TakesEveryKey, on);
}

QObject* makeMuteKeyFilter(QObject* parent)
{
    return new MuteKey(parent);
}

void installMuteKey()
{
    qApp->installEventFilter(makeMuteKeyFilter(qApp));
}

} // namespace platform
