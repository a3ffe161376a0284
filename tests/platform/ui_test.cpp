#include "platform/ui.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, gameFontNamesResolveToInstalledFonts)
{
    platform::installFontSubstitutions();
    struct Case { QString name; QString family; };
    const Case cases[] = {
        {platform::font::Brush, QStringLiteral("AoyagiKouzanFontT")},
        {platform::font::PGothic, QStringLiteral("IPAPGothic")},
        {platform::font::Gothic, QStringLiteral("IPAGothic")},
        {platform::font::PMincho, QStringLiteral("IPAPMincho")},
    };
    for (const Case& c : cases) {
        const QFontInfo info(platform::makeFont(c.name, 18));
        EXPECT_EQ(info.family(), c.family) << c.name.toStdString();
        EXPECT_EQ(info.pixelSize(), 24); // 18 points at 96 dots to the inch
    }
}

TEST(Twips, outerSizesGiveClientAreas)
{
    EXPECT_EQ(platform::twipsToPixels(9270), 618);
    EXPECT_EQ(platform::clientSizeFromTwips(9270, 6255), QSize(612, 392));
}
