// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay browser: the recordings of the replays folder, newest first, driven by keys (and so by a pad,
// which arrives as keys: D-pad, A watches, Start keeps, B closes). Enter or Space watches the chosen one,
// Delete removes it after a question, K keeps it (or lets it go again), F5 reads the folder anew, Esc
// closes the window.

#include "replaylist.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

namespace replay {

class ReplayBrowser : public QWidget {
    Q_OBJECT
public:
    explicit ReplayBrowser(QWidget* parent = nullptr);

    // Reads the folder (the data folder's replays unless set) and fills the list.
    void load();
    void setFolder(const QString& folder) { folder_ = folder; }

    // Watches a recording; the browser hides meanwhile and reads the folder again afterwards (watching may
    // add a practice game).
    std::function<void(const QString& path)> watch;
    // Heard when the browser has closed.
    std::function<void()> closed;

    const std::vector<ListedReplay>& entries() const { return entries_; }
    int currentRow() const;
    void setCurrentRow(int row);
    QTableWidget* table() const { return table_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fill(int row);
    void fillChoosing(const QString& path); // as fill, with the row of that file chosen
    void watchCurrent();
    void removeCurrent();
    void keepCurrent();
    bool handleKey(const QKeyEvent* e);

    QString folder_;
    std::vector<ListedReplay> entries_;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
};

// The watcher's control a key stands for while a recording plays: the player's keys for the directions
// and fire (and so a pad's D-pad and A) are the arrows and Space; the pause key (a pad's Start) takes over
// as Enter does.
int watchControlKey(const QKeyEvent* e);

} // namespace replay
