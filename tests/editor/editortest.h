// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the editor window the way a user does: clicks on field cells, list rows and buttons.

#include "editor/editorwindow.h"
#include "editor/palettelist.h"
#include "platform/desktop/surfacewidget.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace editortest {

inline QPoint centreOf(editor::Cell c)
{
    return {16 * c.x + 8, 16 * c.y + 8};
}

inline void click(editor::EditorWindow& w, editor::Cell c, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseClick(w.fieldView, b, {}, centreOf(c));
}

inline void chooseTile(editor::EditorWindow& w, int row)
{
    w.tileList->setCurrentRow(row);
}

inline void chooseStage(editor::EditorWindow& w, int stage)
{
    w.stageList->setCurrentRow(stage - 1);
}

inline void clickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace editortest
