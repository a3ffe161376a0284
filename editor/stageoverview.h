// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage overview: thumbnails of 25 stored stages a page, drawn once on opening and again on Reload.

#include "platform/media/surface.h"
#include "platform/core/timer.h"

#include <QWidget>
#include <array>

class QPushButton;
class QRadioButton;

namespace platform {
class SurfaceWidget;
}

namespace editor {

class StageOverview : public QWidget {
    Q_OBJECT
public:
    explicit StageOverview(QWidget* parent = nullptr);

    // Page 0 with its option chosen, caption "Map", and the first drawing due on the next timer tick.
    void load();
    void reload();

    int MapPage = 0;
    platform::Surface& surface() { return pmap_; }

    platform::SurfaceWidget* thumbnailView = nullptr;
    std::array<QRadioButton*, 4> pageOptions{};
    QPushButton* reloadButton = nullptr;
    platform::Timer firstDrawTimer;

private:
    platform::Surface pmap_;
};

} // namespace editor
