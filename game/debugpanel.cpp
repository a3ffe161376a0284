// SPDX-License-Identifier: GPL-3.0-or-later
#include "debugpanel.h"

#include "platform/desktop/ui.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

namespace game {

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
    // With no focus policy, a click never takes the keyboard focus from the widget holding it.
    // Rich text lets the underline from setCaption show.
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::RichText);
}

void ClickLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    // The letter after "&" is shown underlined, as an access letter.
    QString shown = caption.toHtmlEscaped();
    // Escaping first turns each "&" into "&amp;", so the first one found is the caption's first
    // "&". For "&God Mode : On" this gives "<u>G</u>od Mode : On". An "&" at the very end has no
    // letter after it and is left as it is.
    const int amp = shown.indexOf(QLatin1String("&amp;"));
    if (amp >= 0 && amp + 5 < shown.size())
        shown = shown.left(amp) + QStringLiteral("<u>") + shown.mid(amp + 5, 1) + QStringLiteral("</u>") + shown.mid(amp + 6);
    setText(shown);
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press on this label and a left release inside it. pressed_ is cleared
    // on every release, so a release alone never counts.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

QString godCaption(bool on)
{
    return on ? QStringLiteral("&God Mode : On") : QStringLiteral("&God Mode : Off");
}

QString soundCaption(int16_t off)
{
    // Only 1 reads as off; every other value shows On.
    return off == 1 ? QStringLiteral("Sound : Off") : QStringLiteral("Sound : On");
}

QString mouseCellCaption(double x, double y)
{
    // The point is rounded to the nearest pixel, then divided into 16-pixel cells: (200.6, 119.4)
    // gives 201 and 119, so "12,7". Integer division truncates toward zero, so -5 gives cell 0.
    const long cx = std::lround(x), cy = std::lround(y);
    return QStringLiteral("%1,%2").arg(cx / 16).arg(cy / 16);
}

namespace {

constexpr int px(int twips)
{
    // Truncates, so a twips value short of a whole pixel is dropped.
    return twips / platform::TwipsPerPixel;
}

ClickLabel* clickLabel(QWidget* parent, const QString& caption, const QRect& r, const QFont& f, const QColor& fore)
{
    auto* l = new ClickLabel(parent);
    l->setGeometry(r);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, fore);
    l->setPalette(pal);
    l->setCaption(caption);
    return l;
}

} // namespace

DebugPanel::DebugPanel(QWidget* window)
{
    const QFont small = platform::makeFont(platform::font::PGothic, 8.25);
    const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128), red(255, 0, 0);
    const int stripY = px(5880), stripH = 15;

    debugFrame = new QGroupBox(QStringLiteral("Debug Mode"), window);
    debugFrame->setGeometry(px(7440), px(4680), px(1695), px(1095));
    debugFrame->setFont(small);
    // Auto-fill lets the black Window colour paint the frame's background.
    debugFrame->setAutoFillBackground(true);
    QPalette fp = debugFrame->palette();
    fp.setColor(QPalette::Window, black);
    fp.setColor(QPalette::WindowText, white);
    debugFrame->setPalette(fp);
    debugFrame->hide();
    godSwitch = clickLabel(debugFrame, godCaption(false), {6, 16, 104, 16}, small, white);
    soundSwitch = clickLabel(debugFrame, soundCaption(0), {6, 34, 104, 16}, small, white);
    debugInfoSwitch = clickLabel(debugFrame, QStringLiteral("Debug &Information"), {6, 52, 104, 16}, small, white);

    // Made before the read-outs because later siblings are drawn above earlier ones, so the labels
    // sit on top of this bar.
    stripBar = platform::makeLabel(window, QString(), {0, stripY, px(9615), stripH}, small, black, QColor(192, 192, 192));
    auto readout = [&](const QString& text, int xTwips, int width) {
        // The place is given in twips and the width in pixels.
        return platform::makeLabel(window, text, {px(xTwips), stripY, width, stripH}, small, black);
    };
    heroCellLabel = readout(QStringLiteral("lbXY"), 120, 38);
    lastKeyLabel = readout(QStringLiteral("lbKey"), 720, 30);
    //: The debug strip's pointer cell before the mouse first moves, 46 pixels wide.
    mouseCellLabel = readout(QCoreApplication::translate("Play", "lbMouse"), 1200, 46);
    killedLabel = readout(QStringLiteral("LbKilled"), 1920, 70);
    graveCountButton = clickLabel(window, QStringLiteral("lbhaka"), {px(3000), stripY, 54, stripH}, small, black);
    yokaiOutLabel = readout(QStringLiteral("teki"), 3840, 80);
    killAllButton = clickLabel(window, QStringLiteral("KILL"), {px(6120), stripY, 36, stripH}, small, red);
    clearStageButton = clickLabel(window, QStringLiteral("CLEAR"), {px(6720), stripY, 44, stripH}, small, grey);

    powerBar = new QScrollBar(Qt::Horizontal, window);
    powerBar->setGeometry(px(7440), stripY, 113, stripH);
    // Ranges from 1 to 18 and starts at 8, with no focus, like the labels.
    powerBar->setRange(1, 18);
    powerBar->setValue(8);
    powerBar->setFocusPolicy(Qt::NoFocus);
}

} // namespace game
