// SPDX-License-Identifier: GPL-3.0-or-later
#include "storywindow.h"

#include "pagetexts.h"
#include "windowkit.h"

#include "platform/desktop/ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace frontend;

// Builds the window once; load() resets it for each showing.
StoryWindow::StoryWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StoryWindow"));
    makeToolWindow(this);
    setWindowTitle(QStringLiteral("Story"));
    setOuterTwipsAtLeast(this, 6765, 3930, true, 0);
    setBlackBackground(this);
    setFocusPolicy(Qt::StrongFocus);

    picture_ = new QLabel(this);
    picture_->setGeometry(32, 8, 385, 169);
    picture_->setPixmap(frontend::picture(QStringLiteral("story.png"), 385, 169));
    Lb = platform::makeLabel(this, QString(), QRect(8, 175, 433, 81), platform::makeFont(platform::font::Brush, 20.25),
                             Red, Qt::black, Qt::AlignLeft, true);
    // Clicks on the text reach eventFilter, which turns the page.
    Lb->installEventFilter(this);
    // Each tick of the eight-second timer turns one page, the same as a key or a click.
    pageTimer_.setHandler([this] { step(); });
}

void StoryWindow::load()
{
    // Twips are divided into pixels.
    move(1800 / platform::TwipsPerPixel, 1680 / platform::TwipsPerPixel);
    platform::keepOnScreen(this);
    // step() shows the picture and centres the text on later pages, so each load undoes both
    // before page 0.
    picture_->hide();
    Lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    counter_ = 0;
    pageTimer_.setEnabled(true);
    // Shows page 0 at once and leaves counter_ at 1.
    step();
}

void StoryWindow::step()
{
    // The step after the last page closes the window.
    if (counter_ >= StoryPages) {
        close();
        return;
    }
    if (counter_ == StoryPicturePage)
        picture_->show();
    if (counter_ == StoryCentredPage)
        Lb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lb->setText(storyText(counter_));
    ++counter_;
}

void StoryWindow::keyPressEvent(QKeyEvent*)
{
    step();
}

bool StoryWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == Lb && e->type() == QEvent::MouseButtonRelease
        && Lb->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        step();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void StoryWindow::closeEvent(QCloseEvent* e)
{
    // Stops the timer until the next load() enables it again.
    pageTimer_.setEnabled(false);
    e->accept();
}

void StoryWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Takes focus so that keys reach keyPressEvent.
    activateWindow();
    setFocus();
}
