// SPDX-License-Identifier: GPL-3.0-or-later
// Test play of the stage being edited, and stages as text files to share.
#include "editorwindow.h"

#include "edittexts.h"
#include "stageoverview.h"
#include "editorhelp.h"
#include "savecheck.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "stagefiles/stagecheck.h"
#include "stagefiles/stagetext.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSaveFile>
#include <QStandardPaths>

namespace editor {

namespace {

// A stage text is about 900 bytes; anything far larger is some other file.
constexpr qint64 LargestText = 64 * 1024;

} // namespace

void EditorWindow::testPlay()
{
    recordChange();
    if (!screens::handlers().showTestPlay)
        return;
    screens::TestStage t;
    const int row = selectedStageRow();
    t.stage = row >= 0 ? row + 1 : stagefiles::FirstEditStage;
    t.map = edit_.mapRecord();
    t.roster = edit_.rosterRecord();
    // A test play is refused what a save is refused, with the same message (the stage number aside: any
    // stage may be played).
    const SaveCheck rules = checkForSave(edit_, stagefiles::FirstEditStage - 1);
    if (!rules.passed()) {
        showRefusal(rules, texts::cannotTestPlay(rules.text));
        return;
    }
    // And the play screen's own check of a stored stage, before the editor steps aside.
    const stagefiles::StageVerdict verdict = stagefiles::checkStage(t.map, t.roster);
    if (!verdict.playable) {
        platform::dialogs().message(texts::cannotTestPlay(verdict.reason), texts::EditorTitle, false);
        return;
    }
    // The play screen shows first, so there is always a window on screen.
    screens::showTestPlay(t);
    hiddenForTestPlay_.clear();
    for (QWidget* w : {static_cast<QWidget*>(help_.get()), static_cast<QWidget*>(overview_.get())})
        if (w && w->isVisible()) {
            hiddenForTestPlay_.push_back(w);
            w->hide();
        }
    hide();
}

void EditorWindow::testPlayEnded()
{
    show();
    raise();
    activateWindow();
    // Back in front of the editor, as they were.
    for (QWidget* w : hiddenForTestPlay_) {
        w->show();
        w->raise();
    }
    hiddenForTestPlay_.clear();
}

void EditorWindow::exportText()
{
    recordChange();
    const int row = selectedStageRow();
    const stagetext::StageSource source{row >= 0 ? row + 1 : stagefiles::FirstEditStage, edit_.mapRecord(),
                                        edit_.rosterRecord()};
    const QByteArray text = stagetext::writeStage(source);
    // Only what an import takes back is written, so every exported file can be shared and read again.
    const stagetext::ParseResult back = stagetext::parseStage(text);
    if (!back.ok()) {
        platform::dialogs().message(texts::cannotExport(back.faults.front().japanese), texts::EditorTitle, false);
        return;
    }
    // Offered in the player's documents (or home), never beside the program.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(QStringLiteral("stage%1.txt").arg(source.stage));
    const QString path = platform::dialogs().saveFileName(texts::ExportTitle, suggested, texts::TextFilter);
    if (path.isEmpty())
        return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        platform::dialogs().message(texts::ExportFailed, texts::EditorTitle, false);
}

void EditorWindow::importText()
{
    recordChange();
    const QString path = platform::dialogs().openFileName(texts::ImportTitle, texts::TextFilter);
    if (path.isEmpty())
        return;
    // A pipe or a device is refused before anything waits on it; only a regular file of stage size is read.
    const platform::ReadFile read = platform::readRegularFile(path, LargestText);
    if (!read.bytes) {
        const QFileInfo info(path);
        const QString cause = platform::notRegularFileCause(path);
        if (!cause.isEmpty())
            platform::dialogs().message(texts::ImportUnreadable + QLatin1Char('\n') + cause, texts::EditorTitle, false);
        else if (info.isFile() && info.size() > LargestText)
            platform::dialogs().message(texts::ImportTooLarge, texts::EditorTitle, false);
        else
            platform::dialogs().message(texts::ImportUnreadable, texts::EditorTitle, false);
        return;
    }
    const stagetext::ParseResult parsed = stagetext::parseStage(*read.bytes);
    if (!parsed.ok()) {
        const stagetext::Fault& first = parsed.faults.front();
        platform::dialogs().message(texts::importFault(first.line, first.japanese), texts::EditorTitle, false);
        return;
    }
    // Like a load, but nothing is stored yet: the stage list keeps its selection, and the import is one
    // undo step with the note of unsaved changes.
    edit_.load(parsed.source.map, parsed.source.roster);
    showStage();
    recordChange();
}

} // namespace editor
