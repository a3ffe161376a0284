// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequelnotice.h"

#include "pagetexts.h"
#include "windowkit.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/desktop/ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QCoreApplication>

using namespace frontend;

namespace {
// The two small lines at the foot of the notice sit below the classic outer height.
constexpr int MinClientHeight = 166;
} // namespace

SequelNotice::SequelNotice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SequelNotice"));
    makeToolWindow(this);
    setWindowTitle(QStringLiteral("Next BURNING"));
    setOuterTwipsAtLeast(this, 7485, 2445, true, MinClientHeight);
    // Qt will not erase the background before paintEvent, so paintEvent must cover every exposed
    // pixel. It does this with the picture, or with black when there is none.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    // The width is read after the size has been set, so each label spans the whole client width
    // and AlignHCenter centres its text in the window.
    const int w = width();
    using platform::makeFont;
    using platform::makeLabel;
    const QString brush = platform::font::Brush;
    makeLabel(this, QCoreApplication::translate("Sequel", "続編予告"), QRect(0, 24, w, 32), makeFont(brush, 18), Red, QColor(), Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("ROVADOZODEZOD of YURANUKI"), QRect(0, 64, w, 34), makeFont(brush, 21.75), Red,
              QColor(), Qt::AlignHCenter);
    const QFont small = makeFont(platform::font::PGothic, 9, true);
    makeLabel(this, QCoreApplication::translate("Sequel", "１９９８ THE RETURN OF ROZIV BRINGS HELL TO YOUR WORLD"), QRect(0, 128, w, 16), small,
              Red, QColor(), Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("and THE ROVADOZODEZOD OF YURANUKI COUNTERATTACKS THEM"), QRect(0, 144, w, 16), small,
              Red, QColor(), Qt::AlignHCenter);
}

void SequelNotice::load()
{
    // The position is given in twips and divided into pixels. keepOnScreen is then applied to the
    // window at that point.
    move(2130 / platform::TwipsPerPixel, 3375 / platform::TwipsPerPixel);
    platform::keepOnScreen(this);
    // The picture is loaded on each load and stretched to the window's size at that moment,
    // ignoring its aspect ratio, with no smoothing. A missing picture leaves background_ null.
    const platform::Surface pic = platform::loadPicture(QStringLiteral("sequel.png"));
    background_ = pic.isNull() ? QPixmap()
                               : QPixmap::fromImage(pic.image()).scaled(size(), Qt::IgnoreAspectRatio,
                                                                        Qt::FastTransformation);
}

void SequelNotice::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only the exposed rectangle is drawn. The same rectangle works for source and target because
    // background_ was scaled to the window's size in load.
    if (background_.isNull())
        p.fillRect(e->rect(), Qt::black);
    else
        p.drawPixmap(e->rect(), background_, e->rect());
}

void SequelNotice::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}

void SequelNotice::keyPressEvent(QKeyEvent*)
{
    // Any key closes the window, and closing runs the hint, the hint file and the quit in
    // closeEvent.
    close();
}

void SequelNotice::closeEvent(QCloseEvent* e)
{
    e->accept();
    // finishing_ stops a second close from repeating the sequence. A close that arrives while the
    // message boxes or screens::quit are still running returns at once.
    if (finishing_)
        return;
    finishing_ = true;
    // The box shows the translated hint, but the file gets HintText untranslated. A failed write
    // only adds a second box naming the file and the reason, and the program still quits.
    platform::dialogs().message(hintMessage(), QCoreApplication::translate("Sequel", "裏"), false);
    QString why;
    if (!platform::writeTextLine(platform::dataFile(HintFileName), HintText, &why))
        platform::dialogs().message(QCoreApplication::translate("Sequel", "「%1」を書き込めませんでした。\n%2").arg(HintFileName, why), QString(),
                                    false);
    screens::quit();
    // Cleared only after quit has returned.
    finishing_ = false;
}
