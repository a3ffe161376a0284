// SPDX-License-Identifier: GPL-3.0-or-later
#include "captions.h"

#include <QCoreApplication>

namespace game {

namespace {
QString stagePart(int16_t stage, bool reverse)
{
    //: The play screen's stage banner; 裏 marks the reverse mode. %1 is the stage number.
    return (reverse ? QCoreApplication::translate("Play", "STAGE 裏-%1") : QStringLiteral("STAGE %1")).arg(stage);
}
} // namespace

QString stageCaption(int16_t stage, bool reverse)
{
    //: The side panel's stage number in the reverse mode; the box is 105 pixels wide.
    return (reverse ? QCoreApplication::translate("Play", "裏-%1") : QStringLiteral("%1")).arg(stage);
}

QString startMessage(int16_t stage, bool reverse)
{
    return stagePart(stage, reverse) + QStringLiteral("  START !!");
}

QString restartMessage(int16_t stage, bool reverse)
{
    return stagePart(stage, reverse) + (reverse ? QStringLiteral("  RESTART !!") : QStringLiteral(" RESTART !!"));
}

QString clearMessage(int16_t stage, bool reverse)
{
    return stagePart(stage, reverse) + QStringLiteral("  CLEAR !!");
}

QString graveCaption(int16_t graves)
{
    //: The graves left on the field, in the debug strip's box 54 pixels wide.
    return QCoreApplication::translate("Play", "墓： %1個").arg(graves);
}

QString heroCellCaption(const PlayState& s)
{
    return QStringLiteral("%1,%2").arg(s.HeroX).arg(s.HeroY);
}

QString enemiesOutCaption(const PlayState& s)
{
    // Whole-number arithmetic gives the exact whole part, where 29 / 100 * 100 in floating point is 28.99...
    const int32_t slotCount = int32_t(s.LastEnemy) + 1;
    const int32_t share = slotCount > 0 ? int32_t(s.OnField) * 100 / slotCount : 0;
    return QStringLiteral("%1(%2 %)").arg(s.OnField).arg(share);
}

} // namespace game
