// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/glyphfallback.h"

#include "platform/media/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

// Per font: the raw font used to look glyphs up, and drawsBlank's answer for each character
// already asked, so each character is examined once per font.
struct FontGaps {
    QRawFont raw;
    QHash<char32_t, bool> blank;
};

// One entry per requested family: whether a glyph has an outline does not depend on the size.
FontGaps& gapsOf(const QFont& f)
{
    // Shared by every call and never emptied. The key joins the family list and the primary
    // family, so fonts that differ only in size, weight or style share one entry.
    static QHash<QString, FontGaps> cache;
    const QString key = f.families().join(u'\n') + u'\n' + f.family();
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont probe = f;
        // A QRawFont needs a size, and any size serves, since only whether an outline exists is
        // asked.
        probe.setPixelSize(32);
        it = cache.insert(key, FontGaps{QRawFont::fromFont(probe), {}});
    }
    return *it;
}

QString withoutMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A single ampersand is dropped and the character after it kept, so "&File" gives "File"
        // and "A&&B" gives "A&B". An ampersand at the very end stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

} // namespace

bool drawsBlank(const QFont& f, char32_t c)
{
    // Answered before the cache: a space or a control character never counts as blank, even though
    // it has no outline.
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
        return false;
    FontGaps& gaps = gapsOf(f);
    const auto known = gaps.blank.constFind(c);
    if (known != gaps.blank.cend())
        return *known;
    bool blank = false;
    // The answer stays false when the raw font could not be made, or when the character maps to
    // anything but exactly one glyph.
    if (gaps.raw.isValid()) {
        const QList<quint32> glyphs = gaps.raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
        // Glyph 0 means the font lacks the character, and Qt's own fallback then finds another font.
        blank = glyphs.size() == 1 && glyphs[0] != 0 && gaps.raw.pathForGlyph(glyphs[0]).isEmpty();
    }
    gaps.blank.insert(c, blank);
    return blank;
}

bool needsGlyphFallback(const QFont& f, const QString& text)
{
    // Walked in place: labels and printed points ask this on every paint.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point before asking. A lone surrogate is asked
        // as it stands.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // Stops at the first blank character. Empty text gives false.
        if (drawsBlank(f, c))
            return true;
    }
    return false;
}

void drawTextWithFallback(QPainter& p, const QRect& rect, int flags, const QString& given)
{
    // Either mnemonic flag strips the ampersands, because QTextDocument knows no mnemonics. No
    // underline is drawn in either case.
    QString text = (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) ? withoutMnemonics(given) : given;
    // "\r\n" is replaced first, so it becomes one line break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QFont font = p.font();
    QTextDocument doc;
    // No margin, so the text starts at the rect's corner as drawText would place it.
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setUndoRedoEnabled(false);
    // Only the horizontal alignment goes to the document. The vertical offset is computed below
    // from the laid-out height.
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(rect.width());

    QTextCharFormat own, fallback;
    own.setFont(font);
    fallback.setFont(font);
    fallback.setFontFamilies({font::PMincho});
    QTextCursor cursor(&doc);
    QString run;
    bool runIsFallback = false;
    // Consecutive characters of the same kind are gathered and inserted as one run in one format.
    // The format changes only where a blank character starts or ends.
    const auto flush = [&] {
        if (!run.isEmpty())
            cursor.insertText(run, runIsFallback ? fallback : own);
        run.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        const bool blank = drawsBlank(font, c);
        if (blank != runIsFallback) {
            flush();
            runIsFallback = blank;
        }
        run += QString::fromUcs4(&c, 1);
    }
    flush();

    const qreal height = doc.size().height();
    qreal top = rect.top();
    // QRect::bottom() is top + height - 1, hence the + 1. Take top 10, height 20 and a text 16
    // high: bottom 29 gives a top of 14, and centred gives 10 + (20 - 16) / 2 = 12.
    if (flags & Qt::AlignBottom)
        top = rect.bottom() + 1 - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    QAbstractTextDocumentLayout::PaintContext context;
    // The document draws in the palette's Text colour, so the pen's colour is handed over to it.
    context.palette.setColor(QPalette::Text, p.pen().color());
    p.save();
    p.translate(rect.left(), top);
    if (!(flags & Qt::TextDontClip))
        context.clip = QRectF(0, rect.top() - top, rect.width(), rect.height());
    doc.documentLayout()->draw(&p, context);
    // Undoes the translation, so the caller's painter is left as it was.
    p.restore();
}


} // namespace platform
