// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a gesture will change, laid over the field before the button is let go: each cell that changes
// shows its new picture, tinted, with a frame around the changed area; a gesture that would be refused
// is tinted red instead.

#include "edmap.h"

#include <QImage>
#include <QWidget>
#include <vector>

namespace editor {

class PreviewLayer : public QWidget {
    Q_OBJECT
public:
    explicit PreviewLayer(QWidget* parent);
    // after: the whole field as it would look (null to tint only, as over a floating block).
    void showCells(const std::vector<Cell>& cells, const QImage& after, bool refused = false);
    void clearCells();
    const std::vector<Cell>& cells() const { return cells_; }
    bool refused() const { return refused_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool marked(int x, int y) const;
    std::vector<Cell> cells_;
    std::vector<uint8_t> mark_;
    QImage after_;
    bool refused_ = false;
};

} // namespace editor

namespace editor {

// Lines between the field's cells, brighter every second one where 2 x 2 tiles line up; on a key.
class GridLayer : public QWidget {
    Q_OBJECT
public:
    explicit GridLayer(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace editor
