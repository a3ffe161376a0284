// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/glyphfallback.h"
#include "platform/media/surface.h"
#include "platform/desktop/ui.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts pixels whose red channel is above 128; with red ink on black this measures how much text
// was drawn, and zero means nothing visible reached the image.
int inkOf(const QImage& img)
{
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += qRed(img.pixel(x, y)) > 128;
    return ink;
}

// Draws the text centred in an 80×40 black image with the Brush font at 20.25 points in red,
// either by plain drawText or through drawTextWithFallback, so both paths draw on the same canvas
// and can be compared.
QImage drawn(const QString& text, bool withFallback)
{
    QImage img(80, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(makeFont(font::Brush, 20.25));
    p.setPen(Qt::red);
    if (withFallback)
        drawTextWithFallback(p, img.rect(), Qt::AlignCenter, text);
    else
        p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

// Renders the text through a label made by makeLabel and grabs it as an image, so labels are
// checked to fill blank glyphs as well.
QImage labelShowing(const QString& text)
{
    QWidget parent;
    parent.resize(120, 40);
    QLabel* l = makeLabel(&parent, text, {0, 0, 120, 40}, makeFont(font::Brush, 20.25), Qt::red, Qt::black);
    return l->grab().toImage();
}

} // namespace

TEST(GlyphFallback, theBrushFontsBlankGlyphsAreFoundAndDrawnFromTheFallback)
{
    const QFont brush = makeFont(font::Brush, 20.25);
    // Each of these characters must be reported blank by drawsBlank, leave no ink when drawn
    // plainly, and leave more than 20 inked pixels both through the fallback and in a label.
    for (const char32_t c : {U'閻', U'！', U'＋'}) {
        const QString s = QString::fromUcs4(&c, 1);
        EXPECT_TRUE(drawsBlank(brush, c)) << s.toStdString();
        EXPECT_EQ(inkOf(drawn(s, false)), 0) << s.toStdString() << " has ink of its own now";
        EXPECT_GT(inkOf(drawn(s, true)), 20) << s.toStdString();
        EXPECT_GT(inkOf(labelShowing(s)), 20) << s.toStdString();
    }
    // A drawable character, a Latin letter, both widths of space and a newline are not blank,
    // although the spaces and the newline draw nothing themselves.
    for (const char32_t c : {U'魔', U'A', U' ', U'　', U'\n'})
        EXPECT_FALSE(drawsBlank(brush, c)) << QString::fromUcs4(&c, 1).toStdString();
    // needsGlyphFallback looks at the whole string: the first holds only drawable characters, the
    // second adds a blank one, so only the second needs the fallback.
    EXPECT_FALSE(needsGlyphFallback(brush, QStringLiteral("邪悪なる")));
    EXPECT_TRUE(needsGlyphFallback(brush, QStringLiteral("邪悪なる　閻魔の手")));
}

TEST(GlyphFallback, aMixedLineKeepsTheBrushForItsOtherCharactersAndItsAlignment)
{
    // The brush part draws as before; only the gap is filled.
    const QImage plain = drawn(QStringLiteral("魔"), false);
    const QImage mixed = drawn(QStringLiteral("魔"), true);
    // QImage equality compares pixels, so a string with no blank glyph must come out exactly as
    // plain drawText draws it.
    EXPECT_EQ(plain, mixed); // nothing blank: the same picture

    QImage img(300, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(makeFont(font::Brush, 20.25));
    p.setPen(Qt::red);
    drawTextWithFallback(p, img.rect(), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("閻魔"));
    p.end();
    // Finds the leftmost inked column; with right alignment across 300 pixels the two characters
    // must start past column 200, so the mixed line keeps its alignment.
    int leftmost = img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) > 128)
                leftmost = std::min(leftmost, x);
    EXPECT_GT(leftmost, 200); // right-aligned: two characters of about 27 pixels at the right edge
}

TEST(GlyphFallback, surfacePrintFillsGapsToo)
{
    // Surface::print takes the same fallback: the blank character alone still leaves more than 10
    // inked pixels.
    Surface s(80, 40);
    s.setFont(makeFont(font::Brush, 20.25));
    s.setForeColor(qRgb(255, 0, 0));
    s.print(4, 4, QStringLiteral("！"));
    EXPECT_GT(inkOf(s.image()), 10);
}
