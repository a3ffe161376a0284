// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Some characters of the brush font have a glyph that draws nothing (閻, ！, ＋ among them). Qt falls back
// to another font only for characters a font lacks, so such gaps are filled here: the blank characters
// are drawn in IPA P Mincho, everything else in the font asked for.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

// True when f maps c to a glyph with no outline. Spaces and characters the font lacks give false.
bool drawsBlank(const QFont& f, char32_t c);
bool needsGlyphFallback(const QFont& f, const QString& text);

// QPainter::drawText(rect, flags, text) in the painter's font and pen, with blank characters taken from the
// fallback font. Alignment, word wrap and mnemonic flags are honoured.
void drawTextWithFallback(QPainter& p, const QRect& rect, int flags, const QString& text);


} // namespace platform
