// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Thumbnails of the overview window: 25 stages a page on a 5 x 5 grid, two pixels a cell.

#include "platform/media/surface.h"
#include "stagefiles/stagefiles.h"

#include <QPoint>
#include <array>

namespace editor {

constexpr int PageCount = 4;
constexpr int StagesPerPage = 25;
constexpr int ThumbWidth = 60;
constexpr int ThumbHeight = 46;

// Stage of the index-th thumbnail (0..24, left to right, then downwards) on page p.
inline int overviewStage(int page, int index) { return StagesPerPage * page + index + 1; }
inline QPoint thumbnailOrigin(int index) { return {ThumbWidth * (index % 5), ThumbHeight * (index / 5)}; }

// The map records of one page, read in one go without creating or changing the file; slots past the
// end of the file, or of a missing file, are all zero.
std::array<stagefiles::MapRecord, StagesPerPage> readMapPage(const QString& path, int page);

// Grass, hidden passages and warp zones first, then graves and tombstones on top.
void drawThumbnail(platform::Surface& pmap, const stagefiles::MapRecord& map, QPoint origin);

} // namespace editor
