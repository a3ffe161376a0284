// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the play screen shows: centre messages, side-panel captions and debug read-outs.

#include "playstate.h"

#include <QString>

namespace game {

QString stageCaption(int16_t stage, bool reverse);   // stageLabel: "7" or "裏-7"
QString startMessage(int16_t stage, bool reverse);   // "STAGE 7  START !!"
QString restartMessage(int16_t stage, bool reverse); // "STAGE 7 RESTART !!", reverse "STAGE 裏-7  RESTART !!"
QString clearMessage(int16_t stage, bool reverse);   // "STAGE 7  CLEAR !!"
inline const QString DeadMessage = QStringLiteral("YOU ARE DEAD !!");
inline const QString GameOverMessage = QStringLiteral("GAME OVER !!");
inline const QString PauseMessage = QStringLiteral("PAUSE");
QString graveCaption(int16_t graves);                // graveCountButton: "墓： 12個"
QString heroCellCaption(const PlayState& s);         // heroCellLabel: "12,7"
QString enemiesOutCaption(const PlayState& s);       // yokaiOutLabel: "3(42 %)"

} // namespace game
