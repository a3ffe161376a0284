// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's keys, undo and redo, and the note of unsaved changes.
#include "editorwindow.h"

#include "fieldpainter.h"
#include "packwindow.h"
#include "outlineshape.h"

#include "platform/media/keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace editor {

bool EditorWindow::keyDownCode(int code, int shift)
{
    using namespace platform::key;
    const int f5 = F5;
    const bool ctrl = shift == 2, ctrlShift = shift == 3;
    // While a shape is dragged or a selection carried, only Esc (cancel) counts: an undo or a test play
    // then would act on a stage half changed.
    if ((gesture_ || moving_) && code != Esc)
        return true;
    if (code == f5 && shift == 0)
        testPlay();
    else if (code == F1 && shift == 0)
        showHelpPage(true);
    else if ((ctrl && code == 'Z'))
        undo();
    else if ((ctrl && code == 'Y') || (ctrlShift && code == 'Z'))
        redo();
    else if (ctrl && code == 'E')
        exportText();
    else if (ctrl && code == 'O')
        importText();
    else if (ctrlShift && code == 'E')
        showPackExport(this);
    else if (ctrlShift && code == 'O')
        importPackFile();
    else
        return toolKey(code, shift);
    return true;
}

void EditorWindow::keyPressEvent(QKeyEvent* e)
{
    // The lists and gauges keep their own keys; what they leave unused comes here.
    const platform::KeyInput k = platform::keyDownAsTyped(e);
    if (!keyDownCode(k.code, k.shift))
        QWidget::keyPressEvent(e);
}

void EditorWindow::recordChange()
{
    if (history_.record(edit_.snapshot()))
        showModified();
}

void EditorWindow::showModified()
{
    unsavedLabel->setVisible(history_.modified());
}

void EditorWindow::undo()
{
    recordChange(); // a stroke still held down is a step of its own
    if (const QByteArray* s = history_.undo())
        applySnapshot(*s);
}

void EditorWindow::redo()
{
    recordChange();
    if (const QByteArray* s = history_.redo())
        applySnapshot(*s);
}

void EditorWindow::applySnapshot(const QByteArray& snapshot)
{
    edit_.restore(snapshot);
    graveMarker->hide(); // it framed a grave of the stage as it was
    showStage();
    showModified();
}

void EditorWindow::showStage()
{
    pm_.clear();
    drawLoadedField(pm_, sheets_, edit_.map);
    drawHero(pm_, sheets_, edit_.StartX, edit_.StartY);
    pm_.refresh();
    startLabel->setText(QStringLiteral("%1,%2").arg(edit_.StartX).arg(edit_.StartY));
    const std::array<int, KindCount> counts = edit_.counts;
    applying_ = true;
    for (int k = 0; k < KindCount; ++k) {
        countGauges[k]->setValue(counts[size_t(k)]);
        gaugeChanged(k, counts[size_t(k)]);
    }
    applying_ = false;
}

} // namespace editor
