// SPDX-License-Identifier: GPL-3.0-or-later
#include "endingwindow.h"

#include "sequelnotice.h"
#include "pagetexts.h"
#include "windowkit.h"

#include "platform/desktop/ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace frontend;

namespace {

// The red word stands in the middle of the window (its strokes over x 203-378 of 579), the logo's two
// small scrolls on either side of it with even margins, rather than one scroll pushed into the right
// edge with the top-left corner left empty.
constexpr int WordX = 141;
constexpr int LogoX = 98;

} // namespace

EndingWindow::EndingWindow(QWidget* parent)
    : QWidget(parent), tt2_(std::make_unique<SequelNotice>())
{
    setObjectName(QStringLiteral("EndingWindow"));
    makeToolWindow(this);
    setWindowTitle(QStringLiteral("end of the war"));
    setOuterTwipsAtLeast(this, 8775, 5805, true, 0);
    setBlackBackground(this);

    logo_ = new QLabel(this);
    logo_->setPixmap(frontend::picture(QStringLiteral("ending_logo.png"), 392, 80));
    logo_->setGeometry(LogoX, 16, 392, 80);
    auto* word = platform::makeLabel(this, QStringLiteral("ｸﾛﾈﾑ"), QRect(WordX, 48, 297, 89),
                                     platform::makeFont(platform::font::Brush, 72), Red, QColor(), Qt::AlignHCenter);
    picture_ = new QLabel(this);
    picture_->setGeometry(-8, 112, 585, 273);
    picture_->setPixmap(frontend::picture(QStringLiteral("ending.png"), 585, 273));
    picture_->installEventFilter(this);
    Lb = platform::makeLabel(this, QString(), QRect(24, 216, 545, 129), platform::makeFont(platform::font::Brush, 20.25),
                             Red, QColor(), Qt::AlignLeft, true);
    // Presses on the logo and the title word count as the background, on the text as the picture.
    for (QWidget* w : {static_cast<QWidget*>(logo_), static_cast<QWidget*>(word), static_cast<QWidget*>(Lb)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    word->raise();
    Lb->raise();
    closeTimer_.setHandler([this] { step(); });
}

EndingWindow::~EndingWindow() = default;

void EndingWindow::load()
{
    move(1515 / platform::TwipsPerPixel, 1590 / platform::TwipsPerPixel);
    platform::keepOnScreen(this);
    Lb->setText(QString());
    Lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    closeTimer_.setInterval(8000);
    closeTimer_.setEnabled(true);
    movedOn_ = false;
    heldOnBackground_ = false;
    step();
}

void EndingWindow::step()
{
    ++counter_;
    if (counter_ > EndingLastPage) {
        close();
        return;
    }
    QString text;
    if (endingText(counter_, text))
        Lb->setText(text);
}

bool EndingWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o != picture_)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click is a press too
        step();
        return true;
    case QEvent::MouseButtonRelease:
        // Kept from the window, whose release would restart the eight-second count.
        return true;
    default:
        return QWidget::eventFilter(o, e);
    }
}

void EndingWindow::mousePressEvent(QMouseEvent*)
{
    heldOnBackground_ = true;
    closeTimer_.setInterval(1000);
}

void EndingWindow::mouseReleaseEvent(QMouseEvent*)
{
    // Only the release of a press on the background sets the interval back.
    if (!heldOnBackground_)
        return;
    heldOnBackground_ = false;
    closeTimer_.setInterval(8000);
}

void EndingWindow::closeEvent(QCloseEvent* e)
{
    closeTimer_.setEnabled(false);
    e->accept();
    // Closed early from its title bar, the ending still leads on to the sequel notice, which ends the
    // program; otherwise the player would be left with a stopped play screen.
    if (!movedOn_) {
        movedOn_ = true;
        tt2_->load();
        tt2_->show();
    }
}
