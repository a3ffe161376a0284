// SPDX-License-Identifier: GPL-3.0-or-later
// The title's two key hints (F3 for the recorded games, F2 for the settings): one look, and each stands
// out from the ground behind it at the scale the run shows (1x, and 2x and 3x in the scaled runs).
#include "frontend/titlewindow.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

double luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

TEST(TitleHints, theReplaySettingsAndOnlineHintsShareOneLookAndStandOutFromTheGround)
{
    TestEnv env;
    TitleWindow op;
    op.load();
    op.show();
    QLabel* replay = op.findChild<QLabel*>(QStringLiteral("ReplayHint"));
    QLabel* settings = op.findChild<QLabel*>(QStringLiteral("SettingsHint"));
    QLabel* online = op.findChild<QLabel*>(QStringLiteral("OnlineHint"));
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(online, nullptr);
    for (QLabel* other : {settings, online}) {
        EXPECT_EQ(replay->font(), other->font());
        EXPECT_EQ(replay->palette().color(QPalette::WindowText), other->palette().color(QPalette::WindowText));
        EXPECT_EQ(replay->alignment(), other->alignment());
    }
    EXPECT_EQ(replay->geometry().top(), settings->geometry().top()) << "side by side";

    // The ground behind each hint's text: the title drawn without the hints.
    replay->hide();
    settings->hide();
    online->hide();
    const QImage ground = op.grab().toImage();
    const double k = ground.devicePixelRatio();
    for (QLabel* hint : {replay, settings, online}) {
        SCOPED_TRACE(hint->text().toStdString());
        const int advance = hint->fontMetrics().horizontalAdvance(hint->text());
        const QRect g = hint->geometry();
        ASSERT_LE(advance, g.width()) << "the text fits its place";
        const QRect text(g.right() + 1 - advance, g.top(), advance, g.height());
        std::vector<double> behind;
        for (int y = int(text.top() * k); y < int((text.bottom() + 1) * k); ++y)
            for (int x = int(text.left() * k); x < int((text.right() + 1) * k); ++x)
                behind.push_back(luminance(ground.pixel(x, y)));
        ASSERT_FALSE(behind.empty());
        std::sort(behind.begin(), behind.end());
        const double brightGround = behind[behind.size() * 95 / 100];
        const double ink = luminance(hint->palette().color(QPalette::WindowText).rgb());
        EXPECT_GE((ink + 0.05) / (brightGround + 0.05), 4.5) << "hard to read over the ground";
    }
}

} // namespace
