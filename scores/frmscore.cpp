// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmscore.h"

#include "scorefile.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <QCoreApplication>

namespace {

constexpr int WindowTwipsW = 9270, WindowTwipsH = 6285;

// The brush font runs wide; a cell whose text would spill over its neighbours gets a smaller size.
void fitText(QLabel* l, const QFont& base)
{
    QFont f = base;
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width())
        f.setPixelSize(f.pixelSize() - 1);
    if (l->font() != f)
        l->setFont(f);
}

// Half-width katakana (U+FF61-FF9F) are drawn by the brush font in thin, narrow strokes that look faint
// beside the other names.
bool hasHalfWidthKana(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)
            return true;
    return false;
}

// A name is stored padded with spaces to its field's length. It is fitted by its visible letters alone
// and centred by them (left-aligned with an indent), so the padding neither shrinks nor shifts it.
void fitName(QLabel* l, const QFont& base)
{
    const QString ink = l->text().trimmed();
    QFont f = base;
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(ink) > l->width())
        f.setPixelSize(f.pixelSize() - 1);
    if (l->font() != f)
        l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(std::max(0, (l->width() - QFontMetrics(f).horizontalAdvance(ink)) / 2));
}

} // namespace

FrmScore::FrmScore(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmScore"));
    setWindowTitle(QCoreApplication::translate("Scores", "栄誉の殿堂"));
    platform::setFixedOuterTwips(this, WindowTwipsW, WindowTwipsH);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);

    using platform::makeLabel;
    using platform::makeFont;
    const QString brush = platform::font::Brush;
    const QColor heading(192, 192, 0);
    const int w = width();
    LbTitle = makeLabel(this, QStringLiteral("-KURONEMU HIGH SCORE RANKING-"), QRect(0, 16, w, 25),
                        makeFont(brush, 18), QColor(255, 0, 0), Qt::black, Qt::AlignHCenter);
    const QFont headFont = makeFont(brush, 14.25);
    makeLabel(this, QStringLiteral("RANK"), QRect(120, 56, 49, 17), headFont, heading, Qt::black, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("SCORE"), QRect(168, 56, 97, 17), headFont, heading, Qt::black, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("PLAYER"), QRect(272, 56, 97, 17), headFont, heading, Qt::black, Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("DATE"), QRect(376, 56, 97, 17), headFont, heading, Qt::black, Qt::AlignHCenter);
    rowFont_ = makeFont(brush, 15.75);
    // such a name gets the brush's bold strokes and a size larger by two pixels, as far as its cell allows
    kanaNameFont_ = makeFont(brush, 15.75, true);
    kanaNameFont_.setPixelSize(rowFont_.pixelSize() + 2);
    const QFont& rowFont = rowFont_;
    for (int r = 1; r <= 10; ++r) {
        const int top = 80 + 24 * (r - 1);
        LbRank[r] = makeLabel(this, QString::number(r), QRect(128, top, 33, 25), rowFont, Qt::white, Qt::black,
                              Qt::AlignHCenter);
        LbScore[r] = makeLabel(this, QString(), QRect(168, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignRight);
        LbName[r] = makeLabel(this, QString(), QRect(272, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignHCenter);
        LbDate[r] = makeLabel(this, QString(), QRect(376, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignHCenter);
        LbScore[r]->setObjectName(QStringLiteral("LbScore%1").arg(r));
        LbName[r]->setObjectName(QStringLiteral("LbName%1").arg(r));
        LbDate[r]->setObjectName(QStringLiteral("LbDate%1").arg(r));
    }
    LbAnyKey = makeLabel(this, QStringLiteral("HIT ANY KEY"), QRect(0, 344, w, 17), headFont, heading, Qt::black,
                         Qt::AlignHCenter);
    LbAnyKey->setObjectName(QStringLiteral("LbAnyKey"));
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1.setHandler([this] { highlight(); });
    Timer2.setHandler([this] { LbAnyKey->setVisible(LbAnyKey->isHidden()); });
}

void FrmScore::load(int16_t newRank)
{
    NewRank = newRank;
    afterEntry_ = NewRank != 0;
    const QWidget* title = screens::titleForPlacing();
    if (title)
        move(title->pos());
    platform::keepOnScreen(this, title);
    scores::loadScoreTable();
    const ScoreTable& t = programValues().Scores;
    for (int r = 1; r <= 10; ++r) {
        LbScore[r]->setText(QString::number(t.RankScore[r]));
        LbName[r]->setText(t.RankName[r]);
        LbDate[r]->setText(t.RankDate[r]);
        for (QLabel* cell : {LbScore[r], LbDate[r]})
            fitText(cell, rowFont_);
        fitName(LbName[r], hasHalfWidthKana(t.RankName[r]) ? kanaNameFont_ : rowFont_);
        setRowColour(r, Qt::white);
    }
    LbAnyKey->show();
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void FrmScore::setRowColour(int rank, const QColor& c)
{
    platform::setTextColour(LbRank[rank], c);
    platform::setTextColour(LbScore[rank], c);
    platform::setTextColour(LbDate[rank], c);
    platform::setTextColour(LbName[rank], c);
}

void FrmScore::highlight()
{
    const int16_t rank = NewRank;
    if (rank == 0)
        return;
    const int v = pulse_.next();
    if (rank >= 1 && rank <= 10)
        setRowColour(rank, QColor(0, v, v));
}

void FrmScore::keyPressEvent(QKeyEvent* e)
{
    // A key still held from the name entry must not skip the table.
    if (e->isAutoRepeat())
        return;
    leave();
}

void FrmScore::leave()
{
    leaving_ = true;
    screens::showTitle();
    NewRank = 0;
    close();
    leaving_ = false;
}

void FrmScore::closeEvent(QCloseEvent* e)
{
    if (!leaving_) {
        // Closed from the title bar. Opened from the title's menu, it closes alone and the program ends
        // with it. After a ranking entry the title waits hidden (it placed this window), and it is shown
        // rather than left as an invisible window.
        if (afterEntry_)
            screens::showTitle();
        NewRank = 0;
    }
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    e->accept();
}
