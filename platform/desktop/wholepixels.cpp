// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/wholepixels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cmath>

namespace platform {

namespace {

QPointF floored(QPointF p)
{
    return {std::floor(p.x()), std::floor(p.y())};
}

class WholePixelPointer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        if (!watched->isWindowType())
            return false; // only as the window hears it, before Qt picks the widget
        auto* m = static_cast<QMouseEvent*>(e);
        const QPointF at = m->position();
        if (at == floored(at))
            return false;
        // The same event at the window pixel the device pixel lies in; the window's position on the
        // desktop is whole, so the global position moves by the same amount.
        const QPointF shift = floored(at) - at;
        QMouseEvent whole(m->type(), at + shift, m->scenePosition() + shift, m->globalPosition() + shift,
                          m->button(), m->buttons(), m->modifiers(), m->pointingDevice());
        whole.setTimestamp(m->timestamp());
        QCoreApplication::sendEvent(watched, &whole);
        e->setAccepted(whole.isAccepted());
        return true;
    }
};

} // namespace

void installWholePixelPointer()
{
    const QString name = QStringLiteral("wholePixelPointer");
    if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new WholePixelPointer(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}

} // namespace platform
