// SPDX-License-Identifier: GPL-3.0-or-later
#include "halloffame.h"

#include "scorefile.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/desktop/ui.h"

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

HallOfFame::HallOfFame(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HallOfFame"));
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
    title_ = makeLabel(this, QStringLiteral("-KURONEMU HIGH SCORE RANKING-"), QRect(0, 16, w, 25),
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
        rankCells_[r] = makeLabel(this, QString::number(r), QRect(128, top, 33, 25), rowFont, Qt::white, Qt::black,
                              Qt::AlignHCenter);
        scoreCells_[r] = makeLabel(this, QString(), QRect(168, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignRight);
        nameCells_[r] = makeLabel(this, QString(), QRect(272, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignHCenter);
        dateCells_[r] = makeLabel(this, QString(), QRect(376, top, 97, 25), rowFont, Qt::white, Qt::black, Qt::AlignHCenter);
        scoreCells_[r]->setObjectName(QStringLiteral("score%1").arg(r));
        nameCells_[r]->setObjectName(QStringLiteral("name%1").arg(r));
        dateCells_[r]->setObjectName(QStringLiteral("date%1").arg(r));
    }
    anyKey_ = makeLabel(this, QStringLiteral("HIT ANY KEY"), QRect(0, 344, w, 17), headFont, heading, Qt::black,
                         Qt::AlignHCenter);
    anyKey_->setObjectName(QStringLiteral("anyKey"));
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    pulseTimer_.setHandler([this] { highlight(); });
    idleTimer_.setHandler([this] { anyKey_->setVisible(anyKey_->isHidden()); });
}

void HallOfFame::load(int16_t newRank)
{
    newRank_ = newRank;
    afterEntry_ = newRank_ != 0;
    const QWidget* title = screens::titleForPlacing();
    if (title)
        move(title->pos());
    platform::keepOnScreen(this, title);
    scores::loadScoreTable();
    const ScoreTable& t = programValues().Scores;
    for (int r = 1; r <= 10; ++r) {
        scoreCells_[r]->setText(QString::number(t.RankScore[r]));
        nameCells_[r]->setText(t.RankName[r]);
        dateCells_[r]->setText(t.RankDate[r]);
        for (QLabel* cell : {scoreCells_[r], dateCells_[r]})
            fitText(cell, rowFont_);
        fitName(nameCells_[r], hasHalfWidthKana(t.RankName[r]) ? kanaNameFont_ : rowFont_);
        setRowColour(r, Qt::white);
    }
    anyKey_->show();
    pulseTimer_.setEnabled(true);
    idleTimer_.setEnabled(true);
}

void HallOfFame::setRowColour(int rank, const QColor& c)
{
    platform::setTextColour(rankCells_[rank], c);
    platform::setTextColour(scoreCells_[rank], c);
    platform::setTextColour(dateCells_[rank], c);
    platform::setTextColour(nameCells_[rank], c);
}

void HallOfFame::highlight()
{
    const int16_t rank = newRank_;
    if (rank == 0)
        return;
    const int v = pulse_.next();
    if (rank >= 1 && rank <= 10)
        setRowColour(rank, QColor(0, v, v));
}

void HallOfFame::keyPressEvent(QKeyEvent* e)
{
    // A key still held from the name entry must not skip the table.
    if (e->isAutoRepeat())
        return;
    leave();
}

void HallOfFame::leave()
{
    leaving_ = true;
    screens::showTitle();
    newRank_ = 0;
    close();
    leaving_ = false;
}

void HallOfFame::closeEvent(QCloseEvent* e)
{
    if (!leaving_) {
        // Closed from the title bar. Opened from the title's menu, it closes alone and the program ends
        // with it. After a ranking entry the title waits hidden (it placed this window), and it is shown
        // rather than left as an invisible window.
        if (afterEntry_)
            screens::showTitle();
        newRank_ = 0;
    }
    pulseTimer_.setEnabled(false);
    idleTimer_.setEnabled(false);
    e->accept();
}
