// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <map>

namespace art {

// A play screen put together from the finished sheets the way the game draws it (tiles copied, sprites
// ANDed with their masks and ORed with their pictures), to judge the art in place.
QImage fieldPreview(const std::map<QString, QImage>& sheets);

} // namespace art
