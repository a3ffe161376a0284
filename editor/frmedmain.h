#pragma once
// The stage editor window: the field surface with its cursor square, the tile palette, the stage list,
// load and save, the enemy gauges, and the buttons to leave, get help, see the overview and clear.

#include "fieldpainter.h"
#include "palettelist.h"
#include "stageedit.h"
#include "undohistory.h"

#include "platform/surface.h"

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

class FrmEDMap;
class FrmHowtoEdit;
class OutlineShape;

class FrmEDMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmEDMain(QWidget* parent = nullptr);
    ~FrmEDMain() override;

    // The opening state: all-path field, start cell 0, 0, gauges 0, stage 1 and tile row 0 selected,
    // automatic load off. Call before every show().
    void load();

    void LoadMap();

    // The editor's keys, beside the mouse (classic codes; shift state 1 Shift, 2 Ctrl, 4 Alt): Ctrl+Z undo,
    // Ctrl+Y and Ctrl+Shift+Z redo, F5 test play, Ctrl+E export as text, Ctrl+O import a text, Ctrl+Shift+E
    // export a stage pack, Ctrl+Shift+O import one. False for any other key.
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
    FrmHowtoEdit* helpWindow() const { return help_.get(); }
    FrmEDMap* overviewWindow() const { return overview_.get(); }

    // The controls, named as the user's guide and the save rules speak of them.
    platform::SurfaceWidget* Pm = nullptr;
    OutlineShape* Shp = nullptr;
    OutlineShape* Shape1 = nullptr;
    QLabel* LbMouse = nullptr;
    QLabel* Label4 = nullptr;
    PaletteList* List2 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command2 = nullptr; // load
    QPushButton* Command1 = nullptr; // save
    QCheckBox* CheckAutoLoad = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, KindCount> Label5{};
    std::array<QLabel*, KindCount> LBNUM{};
    std::array<QScrollBar*, KindCount> HscNUM{};
    QLabel* LBADD = nullptr;
    QPushButton* Command5 = nullptr; // leave
    QPushButton* Command7 = nullptr; // help
    QPushButton* Command3 = nullptr; // overview
    QPushButton* Command6 = nullptr; // clear
    QLabel* LbModified = nullptr;     // shown while there are unsaved changes

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildControls();
    void buildGauges();
    void mouseDown(const platform::MouseInput& in);
    void mouseMove(const platform::MouseInput& in);
    void pressAt(Qt::MouseButton button, Cell cell);
    void setStartCell(Cell c);
    void paintCell(Cell c);
    void chooseTile(int row);
    void stageChosen();
    void gaugeChanged(int kind, int value);
    void save();
    void askLoad();
    void clearField();
    void showHelp();
    void showOverview();
    int selectedStageRow() const;
    void showRegion(const QRect& r);
    // After any change of the stage: one undo step, unless nothing changed.
    void recordChange();
    void showModified();
    // Shows the stage held by edit_ as a load does: field, start cell, gauges.
    void showStage();
    void applySnapshot(const QByteArray& snapshot);

    StageEdit edit_;
    EditorSheets sheets_;
    platform::Surface pm_;
    std::unique_ptr<FrmHowtoEdit> help_;
    std::unique_ptr<FrmEDMap> overview_;
    UndoHistory history_;
    bool applying_ = false; // gauges set by a load or an undo make no step of their own
    std::vector<QWidget*> hiddenForTestPlay_;
};

} // namespace editor
