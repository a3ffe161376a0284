// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title window: the hub of the program. A menu of six entries driven by the keyboard, a key guide and
// a credits panel that take turns with the menu while no key is pressed, and two hidden key combinations.

#include "titlemenu.h"

#include "platform/media/surface.h"
#include "platform/core/timer.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class StageDialog;
class ContinueDialog;
class EditStageDialog;
class StoryWindow;
class HelpWindow;
namespace platform { class SurfaceWidget; }

class TitleWindow : public QWidget {
    Q_OBJECT
public:
    explicit TitleWindow(QWidget* parent = nullptr);
    ~TitleWindow() override;

    // Start-up: runs at every load; the program-wide values carry over.
    void load();
    bool isLoaded() const { return loaded_; }
    // For screens::showTitle: loads the title unless it is loaded (hidden) already, and shows it.
    void open();
    // For screens::titleForPlacing: the title, loaded but left hidden when it was not open.
    QWidget* forPlacing();

    const frontend::TitleState& state() const { return s_; }
    QLabel* titleWord() const { return titleWord_; }
    QLabel* menuLabel(int i) const { return menuLabels_[i]; }
    QWidget* menuPanel() const { return panels_[1]; }
    QWidget* keyGuidePanel() const { return panels_[0]; }
    QWidget* creditsPanel() const { return panels_[3]; }
    const platform::Surface& leftMarker(int i) const { return markerLeft_[i]; }
    const platform::Surface& rightMarker(int i) const { return markerRight_[i]; }
    QLabel* keyPicture(int i) const { return keyCaps_[i]; }
    QLabel* spaceKeyPicture() const { return spaceKey_; }
    const platform::Surface& heroPicture() const { return hero_; }
    ContinueDialog* getNo() const { return getNo_; }
    EditStageDialog* editPlay() const { return editPlay_; }
    StoryWindow* story() const { return story_.get(); }
    HelpWindow* howToPlay() const { return help_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void buildMenuPanel();
    void buildKeyGuidePanel();
    void buildCreditsPanel();
    // The key guide's caps name the keys bound now.
    void labelKeyCaps();
    void animate();
    void idle();
    void showPanel(frontend::Panel p);
    void recolour();
    void choose();
    void chooseStage(StageDialog* dialog);
    void unload();

    frontend::TitleState s_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool quitting_ = false;

    QPixmap background_, logo_;
    QPixmap scaledBackground_;
    QLabel* titleWord_ = nullptr;
    std::array<QWidget*, 4> panels_{}; // 0 key guide, 1 menu, 3 credits
    std::array<QLabel*, frontend::MenuEntries> menuLabels_{};
    std::array<platform::Surface, frontend::MenuEntries> markerLeft_, markerRight_;
    std::array<platform::SurfaceWidget*, frontend::MenuEntries> leftMarkerViews_{}, rightMarkerViews_{};
    std::array<QLabel*, 8> keyCaps_{}; // 0..3 lit keys up, right, down, left; 4..7 the unlit keys over them
    QLabel* spaceKey_ = nullptr;
    QString capsFor_; // the keys the caps were last labelled with
    platform::Surface heroSheet, fireSheet;
    platform::Surface hero_{41, 41}, fire_{20, 20};
    platform::SurfaceWidget* heroView_ = nullptr;
    platform::SurfaceWidget* fireView_ = nullptr;
    QPushButton* scoreResetButton_ = nullptr;

    platform::Timer animationTimer_{50};
    platform::Timer idleTimer_{1000};

    ContinueDialog* getNo_ = nullptr;
    EditStageDialog* editPlay_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::unique_ptr<StoryWindow> story_;
};
