// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage editor window: the field surface with its cursor square, the tile palette, the stage list,
// load and save, the enemy gauges, and the buttons to leave, get help, see the overview and clear.

#include "edittools.h"
#include "fieldpainter.h"
#include "palettelist.h"
#include "savecheck.h"
#include "stageedit.h"
#include "undohistory.h"

#include "platform/media/surface.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace platform {
class SurfaceWidget;
struct MouseInput;
} // namespace platform

namespace editor {

class StageOverview;
class EditorHelpWindow;
class OutlineShape;
class PreviewLayer;
class GridLayer;
class ToolBar;

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The opening state: all-path field, start cell 0, 0, gauges 0, stage 1 and tile row 0 selected,
    // automatic load off. Call before every show().
    void load();

    void LoadMap();

    // The editor's keys, beside the mouse (classic codes; shift state 1 Shift, 2 Ctrl, 4 Alt): Ctrl+Z undo,
    // Ctrl+Y and Ctrl+Shift+Z redo, F5 test play, Ctrl+E export as text, Ctrl+O import a text, Ctrl+Shift+E
    // export a stage pack, Ctrl+Shift+O import one; the tools B brush, S select, F fill, L line, R box,
    // Shift+R hollow box; Ctrl+A select all, Ctrl+C copy, Ctrl+X cut, Ctrl+V paste, Delete clear the
    // selection; with a block afloat H and V mirror it, R turns it, Esc drops it. False for any other key.
    bool keyDownCode(int code, int shift);
    void undo();
    void redo();
    // Plays the stage as it stands in the play screen, hiding the editor until testPlayEnded().
    void testPlay();
    void testPlayEnded();
    void exportText();
    void importText();
    // The stage differs from what was last loaded or saved.
    bool modified() const { return history_.modified(); }
    const UndoHistory& history() const { return history_; }
    const StageEdit& edit() const { return edit_; }
    platform::Surface& field() { return pm_; }
    EditorHelpWindow* helpWindow() const { return help_.get(); }
    StageOverview* overviewWindow() const { return overview_.get(); }

    void setTool(ToolKind tool);
    ToolKind tool() const { return tool_; }
    // The selected cells; empty when nothing is selected.
    const CellRect& selection() const { return selection_; }
    // The block following the pointer after a paste, until a click lands it; empty when none.
    const stagetext::Block& floatingBlock() const { return floating_; }
    void copySelection();
    void cutSelection();
    void deleteSelection();
    void selectAll();
    void pasteClipboard();
    void turnFloating(Turn turn);
    void dropFloating();
    // Drops the gesture under way (a shape being dragged, a brush stroke held down) as if it never began;
    // false when there is none.
    bool cancelGesture();
    bool gestureUnderway() const { return gesture_ || stroke_ || moving_; }
    // Chooses the tile under cell c in the palette (the whole tile for a cell of a 2 x 2 tile).
    void pickTile(Cell c);
    void chooseTileRow(int row);
    // The eyedropper's button: the next click on the field picks its tile instead of painting.
    void armPick(bool on);
    bool pickArmed() const { return pickArmed_; }
    void toggleGrid();
    // The block on the clipboard as a stamp: it stays afloat after each landing until Esc.
    void stampClipboard();
    bool stamping() const { return stamp_; }
    // Opens the help; F1 opens it at its page of tools and keys.
    void showHelpPage(bool keysPage);

    // The controls.
    platform::SurfaceWidget* fieldView = nullptr;
    OutlineShape* cursorSquare = nullptr;
    OutlineShape* graveMarker = nullptr;
    QLabel* pointerLabel = nullptr;
    QLabel* startLabel = nullptr;
    PaletteList* tileList = nullptr;
    QListWidget* stageList = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* saveButton = nullptr;
    QCheckBox* autoLoadBox = nullptr;
    QGroupBox* enemyFrame = nullptr;
    std::array<QLabel*, KindCount> kindLabels{};
    std::array<QLabel*, KindCount> countLabels{};
    std::array<QScrollBar*, KindCount> countGauges{};
    QLabel* totalLabel = nullptr;
    QPushButton* leaveButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* overviewButton = nullptr;
    QPushButton* clearButton = nullptr;
    QLabel* unsavedLabel = nullptr; // shown while there are unsaved changes
    QLabel* toolLabel = nullptr;    // the tool in use, and why a gesture was adjusted or refused
    OutlineShape* selectionShape = nullptr; // the selection, a shape being drawn, or a floating block
    QLabel* floatingView = nullptr;         // the floating block's picture
    PreviewLayer* preview = nullptr;        // the cells a gesture or a floating block will change
    GridLayer* grid = nullptr;              // lines between the cells, on G
    ToolBar* toolBar = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // On a scaled screen Qt rounds the pointer to a whole logical pixel before it picks the widget under
    // it, so the last device pixel of the field's last row and column reaches the window instead: it is
    // passed on to the field, as is the drag a press there begins.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void buildControls();
    void buildGauges();
    void mouseDown(const platform::MouseInput& in);
    void mouseMove(const platform::MouseInput& in);
    void mouseUp(const platform::MouseInput& in);
    void pressAt(Qt::MouseButton button, Cell cell);
    void setStartCell(Cell c);
    void paintCell(Cell c);
    void chooseTile(int row);
    void stageChosen();
    void gaugeChanged(int kind, int value);
    void save();
    // A refused save or test play: the rule's message, the faulty grave framed in red.
    void showRefusal(const SaveCheck& check, const QString& text);
    void askLoad();
    void clearField();
    void showHelp();
    void showOverview();
    // Moves another window of the editor beside it, wholly on the editor's screen.
    void placeBeside(QWidget& other) const;
    void keepInFront(QWidget& other);
    int selectedStageRow() const;
    void showRegion(const QRect& r);
    // After any change of the stage: one undo step, unless nothing changed.
    void recordChange();
    void showModified();
    // Shows the stage held by edit_ as a load does: field, start cell, gauges.
    void showStage();
    void applySnapshot(const QByteArray& snapshot);

    // The tools: a gesture from press to release, shown while it lasts, applied as one step.
    void buildToolControls();
    bool toolKey(int code, int shift);
    void toolPress(Cell c);
    void toolDrag(Cell c);
    void toolRelease();
    void moveFloating(Cell c);
    void landFloating();
    // Takes a tool's new stage: redraws the cells that changed and makes it one undo step.
    void takeOutcome(const ToolOutcome& o);
    void redrawCells(const EdMap& before);
    void showOutline(const CellRect& r);
    // What the tool in use would do now, shown over the field.
    void showPreview(const ToolOutcome& o);
    ToolOutcome gestureOutcome() const;
    void showToolStatus(const QString& note = QString());
    bool passToField(QMouseEvent* e, bool always);

    StageEdit edit_;
    EditorSheets sheets_;
    platform::Surface pm_;
    std::unique_ptr<EditorHelpWindow> help_;
    std::unique_ptr<StageOverview> overview_;
    UndoHistory history_;
    bool applying_ = false; // gauges set by a load or an undo make no step of their own
    std::vector<QWidget*> hiddenForTestPlay_;
    ToolKind tool_ = ToolKind::Brush;
    bool gesture_ = false; // a press of a tool other than the brush, not yet released
    bool stroke_ = false;  // the brush held down
    bool cancelled_ = false; // a gesture dropped while its button is still down: nothing more until release
    bool stamp_ = false;     // the floating block is a stamp
    bool pickArmed_ = false;
    bool moving_ = false;    // the selection lifted and dragged with the pointer
    Cell moveGrip_;          // where in the lifted selection the pointer holds it
    Qt::KeyboardModifiers pressModifiers_; // of the last press on the field
    void liftSelection(Cell c);
    void landMovedSelection();
    Cell gestureFrom_, gestureTo_;
    CellRect selection_;
    stagetext::Block floating_;
    Cell floatingAt_;
    Cell pointerCell_; // the field cell last under the pointer
    bool fieldPressPassed_ = false;
};

} // namespace editor
