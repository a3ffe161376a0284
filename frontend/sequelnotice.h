// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sequel notice after the ending. However it closes, it tells the hidden key, writes it to the hint
// file and ends the program.

#include <QWidget>

class SequelNotice : public QWidget {
    Q_OBJECT
public:
    explicit SequelNotice(QWidget* parent = nullptr);
    void load();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap background_;
    bool finishing_ = false;
};
