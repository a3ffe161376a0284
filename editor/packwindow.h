// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stage packs in the editor: Ctrl+Shift+E opens this small window to write chosen edit stages into one
// pack file; Ctrl+Shift+O reads a pack into the edit slots, asking before it replaces a stage.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace editor {

class PackWindow : public QDialog {
public:
    explicit PackWindow(QWidget* parent = nullptr);

    // Lists the edit stages the files hold, all of them chosen.
    void refresh();
    // Asks for the file and writes the chosen stages; true when written.
    bool exportChosen();

    QListWidget* Stages = nullptr; // one checkable row per edit stage held, "ステージ N"
    QLineEdit* Title = nullptr;
    QLineEdit* Author = nullptr;
    QPlainTextEdit* Comment = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Close = nullptr;
};

// Opens the export window over parent (made once, kept).
void showPackExport(QWidget* parent);
// Asks for a pack, checks all of it, asks before replacing slots that hold a stage, and writes every
// stage as one change. True when the files changed.
bool importPackFile();

} // namespace editor
