// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two stage selection dialogs. The title shows one and waits until it closes, then reads its result,
// chosenStage_: the stage confirmed with Space, or 0 when the player left with Esc or the close box.

#include <QWidget>
#include <cstdint>

class QLabel;

class StageDialog : public QWidget {
    Q_OBJECT
public:
    // Start-up: chosenStage_ 0, the lowest stage shown, centred over the window that owns the dialog.
    void load();
    int16_t shownNumber() const { return shown_; }
    // The dialog's result once it has closed.
    int16_t chosenStage() const { return chosenStage_; }
    QLabel* numberLabel() const { return number_; }
    QLabel* rangeLabel() const { return range_; }

protected:
    struct Layout {
        QString caption;
        int widthTwips, heightTwips;
        QString firstHint;         // with the usual keys, 4 and 6 on the number pad
        QString firstHintWithKeys; // the same with %1 and %2 for the player's own keys
        QPoint firstHintAt, secondHintAt, numberAt, rangeAt;
    };
    StageDialog(QWidget* title, const Layout& layout);
    virtual int16_t lowest() const = 0;
    virtual int16_t highest() const = 0;
    virtual QString rangeText() const = 0;

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QLabel* number_ = nullptr;
    QLabel* range_ = nullptr;
    int16_t shown_ = 1;
    int16_t chosenStage_ = 0;
};

// "Continue": stages 1 to ContinueLimit.
class ContinueDialog : public StageDialog {
    Q_OBJECT
public:
    explicit ContinueDialog(QWidget* title);

protected:
    int16_t lowest() const override { return 1; }
    int16_t highest() const override;
    QString rangeText() const override;
};

// "エディット面をプレイ": the edit stages 26 to 100.
class EditStageDialog : public StageDialog {
    Q_OBJECT
public:
    explicit EditStageDialog(QWidget* title);

protected:
    int16_t lowest() const override { return 26; }
    int16_t highest() const override { return 100; }
    QString rangeText() const override { return QStringLiteral("/(26-100)"); }
};
