// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen's hidden testing aids: the "Debug Mode" frame with its three switches, and the strip of
// read-outs and buttons below the window's usual bottom edge. The play screen wires their clicks.

#include <QLabel>
#include <QString>
#include <cstdint>
#include <functional>

class QGroupBox;
class QScrollBar;
class QWidget;

namespace game {

// A label that answers a click, with a caption whose "&" marks the access letter.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
    bool pressed_ = false;
};

// Window heights in twips: in play the strip is cut off; the debug height uncovers it.
constexpr int PlayHeightTwips = 6255;
constexpr int DebugHeightTwips = 6490;

QString godCaption(bool on);       // "&God Mode : On" / "&God Mode : Off"
QString soundCaption(int16_t off); // "Sound : Off" / "Sound : On"
QString mouseCellCaption(double x, double y); // cell under the pointer, column first: "12,7"

struct DebugPanel {
    explicit DebugPanel(QWidget* window);

    QGroupBox* debugFrame;
    ClickLabel* godSwitch;
    ClickLabel* soundSwitch;
    ClickLabel* debugInfoSwitch;

    QLabel* stripBar; // grey bar behind the strip
    QLabel* heroCellLabel;
    QLabel* lastKeyLabel;
    QLabel* mouseCellLabel;
    QLabel* killedLabel;
    ClickLabel* graveCountButton;
    QLabel* yokaiOutLabel;
    ClickLabel* killAllButton; // KILL
    ClickLabel* clearStageButton; // CLEAR
    QScrollBar* powerBar;

    int16_t gaugeCounter = 0; // raised by 10 per click on graveCountButton, never reset
};

} // namespace game
