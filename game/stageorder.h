// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which stage follows a cleared one.

#include <QString>
#include <cstdint>

namespace game {

// After stage 25 comes the ending; after 100 comes 26. Edit stages that were never saved are passed
// over, so clearing the last stage a player made leads on to the next one they made (wrapping round),
// or to the same one again when it is the only one.
int16_t nextStage(int16_t cleared, const QString& mapPath);

} // namespace game
