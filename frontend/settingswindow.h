// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window "設定": the player's keys, pad buttons, volume, mute, scale and full screen, driven
// by the keyboard or a pad alone. Opened over the title or a paused game; it gives the keyboard back to
// the window it was opened over when it closes. Nothing changes for good until the player saves.

#include "settingsmenu.h"

#include <QWidget>
#include <array>

class QLabel;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* opener);

    // What the window starts from: the program's settings as they are now.
    static frontend::SettingsDraft currentDraft();

    const frontend::SettingsMenu& menu() const { return menu_; }
    QLabel* messageLabel() const { return message_; }
    QLabel* valueLabel(frontend::SettingsRow r) const { return values_[size_t(r)]; }
    QLabel* keyLabel(platform::Action a, int slot) const { return keys_[size_t(a)][size_t(slot)]; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The help line under the rows, naming the keys that move and act now.
    static QString keyHelpText();
    void redraw();
    void save();
    void followScreen();

    frontend::SettingsMenu menu_;
    frontend::SettingsDraft opened_;
    bool saved_ = false;
    std::array<QLabel*, frontend::SettingsRowCount> names_{};
    std::array<QLabel*, frontend::SettingsRowCount> values_{};
    std::array<std::array<QLabel*, platform::KeysPerAction>, platform::ActionCount> keys_{};
    QLabel* message_ = nullptr;
};
