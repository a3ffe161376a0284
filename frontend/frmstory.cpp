// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmstory.h"

#include "pagetexts.h"
#include "windowkit.h"

#include "platform/ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace frontend;

FrmStory::FrmStory(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmStory"));
    makeToolWindow(this);
    setWindowTitle(QStringLiteral("Story"));
    // Sizes come in twips and are turned into pixels.
    setOuterTwipsAtLeast(this, 6765, 3930, true, 0);
    setBlackBackground(this);
    setFocusPolicy(Qt::StrongFocus);

    Image1 = new QLabel(this);
    Image1->setGeometry(32, 8, 385, 169);
    Image1->setPixmap(frontend::picture(QStringLiteral("story.png"), 385, 169));
    Lb = platform::makeLabel(this, QString(), QRect(8, 175, 433, 81), platform::makeFont(platform::font::Brush, 20.25),
                             Red, Qt::black, Qt::AlignLeft, true);
    // Only the text label is filtered, so a click on the picture or on the bare window does not
    // turn the page.
    Lb->installEventFilter(this);
    // The timer, a key and a click all turn the page through the same step(), so they share one
    // counter.
    Timer1.setHandler([this] { step(); });
}

void FrmStory::load()
{
    move(1800 / platform::TwipsPerPixel, 1680 / platform::TwipsPerPixel);
    platform::keepOnScreen(this);
    // load starts over from page 0 with the picture hidden and the text left-aligned, so a second
    // showing runs like the first.
    Image1->hide();
    Lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    counter_ = 0;
    Timer1.setEnabled(true);
    step();
}

void FrmStory::step()
{
    // The call after the last page closes the window. load shows page 0 and leaves counter_ at 1,
    // so with StoryPages 12 the twelfth call shows page 11 and the thirteenth closes.
    if (counter_ >= StoryPages) {
        close();
        return;
    }
    // Once shown, the picture and the centred alignment stay for the later pages until the next
    // load resets them.
    if (counter_ == StoryPicturePage)
        Image1->show();
    if (counter_ == StoryCentredPage)
        Lb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lb->setText(storyText(counter_));
    ++counter_;
}

void FrmStory::keyPressEvent(QKeyEvent*)
{
    step();
}

bool FrmStory::eventFilter(QObject* o, QEvent* e)
{
    // The position is local to the label, so a press that is dragged off the text and released
    // outside it does not turn the page.
    if (o == Lb && e->type() == QEvent::MouseButtonRelease
        && Lb->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        step();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmStory::closeEvent(QCloseEvent* e)
{
    // Stops the timer so a closed window no longer turns pages by itself.
    Timer1.setEnabled(false);
    e->accept();
}

void FrmStory::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}
