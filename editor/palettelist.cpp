// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettelist.h"

#include <QMouseEvent>

namespace editor {

// A row counts as blocked only when the pointer is over a real item and the editor has set
// isBlockedRow; with no predicate set, nothing is ever blocked.
bool PaletteList::blocked(QMouseEvent* e) const
{
    const QModelIndex index = indexAt(e->position().toPoint());
    return index.isValid() && isBlockedRow && isBlockedRow(index.row());
}

void PaletteList::mousePressEvent(QMouseEvent* e)
{
    if (!blocked(e)) {
        QListWidget::mousePressEvent(e);
        return;
    }
    // The press is accepted and never reaches the list, so the separator is neither selected nor
    // made current; the editor hears of the row through onBlockedRow instead.
    e->accept();
    if (onBlockedRow)
        onBlockedRow(indexAt(e->position().toPoint()).row());
}

void PaletteList::mouseMoveEvent(QMouseEvent* e)
{
    if (blocked(e)) {
        e->accept();
        return;
    }
    QListWidget::mouseMoveEvent(e);
}

void PaletteList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // If the selection rectangle touches any blocked row's item, the whole selection request is
    // dropped, not just that row.
    if (isBlockedRow) {
        for (int row = 0; row < count(); ++row)
            if (isBlockedRow(row) && visualRect(model()->index(row, 0)).intersects(rect))
                return;
    }
    QListWidget::setSelection(rect, command);
}

void PaletteList::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (blocked(e)) {
        e->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(e);
}

} // namespace editor
