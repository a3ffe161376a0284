// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile palette's list. A press on a separator row never selects it: the editor hears of it as a
// choice of that row and answers with a beep and row 0, without the press selecting the separator after.
// A key that moves onto a separator makes it the current row, which the editor answers the same way; the
// view's own selection of that row, which comes after, is refused so the highlight stays on row 0.

#include <QListWidget>
#include <functional>

namespace editor {

class PaletteList : public QListWidget {
    Q_OBJECT
public:
    explicit PaletteList(QWidget* parent) : QListWidget(parent) {}
    std::function<bool(int row)> isBlockedRow;
    std::function<void(int row)> onBlockedRow;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

private:
    bool blocked(QMouseEvent* e) const;
};

} // namespace editor
