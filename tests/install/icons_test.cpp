// SPDX-License-Identifier: GPL-3.0-or-later
// The application icons: pixel art enlarged by whole factors, the same face at every size of a family,
// a figure on a transparent ground rather than a cropped picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>

namespace {

QImage icon(int size)
{
    return QImage(QDir(QStringLiteral(KURONEMU_DESKTOP_ART_DIR)).filePath(QStringLiteral("icon-%1.png").arg(size)))
        .convertToFormat(QImage::Format_ARGB32);
}

// Every size is a whole multiple of the native 16 or 32 pixel drawing.
struct Family {
    int size, native;
};

class IconSize : public testing::TestWithParam<Family> {};

TEST_P(IconSize, isTheNativeDrawingEnlargedWithoutSmoothing)
{
    const auto [size, native] = GetParam();
    const QImage big = icon(size), small = icon(native);
    ASSERT_EQ(big.size(), QSize(size, size));
    ASSERT_EQ(small.size(), QSize(native, native));
    const int f = size / native;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(big.pixel(x, y), small.pixel(x / f, y / f)) << "pixel " << x << "," << y << " of " << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize,
                         testing::Values(Family{16, 16}, Family{32, 32}, Family{48, 16}, Family{64, 32},
                                         Family{128, 32}, Family{256, 32}));

TEST(NativeIcon, isAFigureWithFewCrispColoursOnATransparentGround)
{
    for (const int size : {16, 32}) {
        const QImage img = icon(size);
        ASSERT_FALSE(img.isNull()) << size;
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = img.pixel(x, y);
                EXPECT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << "half-transparent pixel in icon " << size;
                transparent += qAlpha(c) == 0;
                colours.insert(c);
            }
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_GT(transparent, 0) << size;
        // a face needs hood, skin, eyes and scarf; a scaled-down picture would have hundreds of blends
        EXPECT_GE(colours.size(), 6) << size;
        EXPECT_LE(colours.size(), 24) << size;
    }
}

} // namespace
