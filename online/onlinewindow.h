// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The online screen: the server's ranks (each run watched and taken over in the viewer, after the local
// check), its packs (newest, most downloaded, found by title or author; a pack's stages shown as overview
// pictures before it is installed into the free edit slots) and the player's own page (the name claimed,
// the runs sent and their verdicts, the packs uploaded; a pack uploaded from here).
//
// One list at a time, driven by keys (and so by a pad): Up and Down choose, Enter or the fire key opens or
// acts, Esc goes back a page (and closes the screen from the first), F5 asks the server again. A mouse
// double-click opens, the button below goes back. Every text from the server is shown as plain text.

#include "api.h"
#include "client.h"
#include "checks.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace online {

class OnlineWindow : public QWidget {
    Q_OBJECT
public:
    enum class Page { Home, Boards, Ranks, Packs, PackPage, Me };

    explicit OnlineWindow(QWidget* parent = nullptr);
    ~OnlineWindow() override;

    // Reads the settings (the server, the account) anew and shows the first page.
    void load();

    // Watches a checked recording in the viewer; the screen hides meanwhile.
    std::function<void(const QString& path)> watch;
    // Heard when the screen has closed.
    std::function<void()> closed;

    Page page() const { return page_; }
    QTableWidget* table() const { return table_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* headingLabel() const { return heading_; }
    QLabel* pictureLabel() const { return picture_; }
    // The pack on the pack page, once it passed the checks.
    const std::optional<stagetext::StagePack>& shownPack() const { return pack_; }
    // Answers still awaited from the server.
    int waiting() const { return client_ ? client_->pending() : 0; }

    // What a key does here, as a key press would (tests and the pad use it too).
    bool handleKey(int key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Row {
        QStringList cells;
        std::function<void()> open; // Enter on the row; none for a row that only tells
    };
    void showRows(Page p, const QString& heading, const QStringList& columns, const QList<Row>& rows);
    void showHome();
    void showBoards();
    void showRanks(const Board& board);
    void showPacks(const QString& sort, const QString& query);
    void showPack(const Pack& pack);
    void showMe(const QString& note = {}); // note: a line said above the page's own
    void claimName();
    void uploadPack();
    void watchRun(const Rank& rank);
    void installPack();
    void openRow(int row);
    void goBack();
    void reload();
    void say(const QString& text);
    void busy(const QString& text);
    // A request's answer is taken only while the page it was made for still shows.
    int ticket() const { return generation_; }
    bool current(int t) const { return t == generation_; }
    // A reply still wanted (the page it was asked for is showing) and good; a failed one is said.
    template <class Reply>
    bool answered(int t, const Reply& r)
    {
        if (!current(t))
            return false;
        if (!r.ok()) {
            say(r.problem);
            return false;
        }
        return true;
    }
    bool needServer();
    void updateKeyHelp();

    std::unique_ptr<Client> client_;
    QString server_;
    Page page_ = Page::Home;
    int generation_ = 0;
    QList<Row> rows_;
    std::vector<std::function<void()>> back_; // how to show each page below this one again
    std::function<void()> reload_;
    std::optional<stagetext::StagePack> pack_;
    Pack packInfo_;
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QScrollArea* pictureArea_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* keys_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

// A verdict as the player reads it.
QString verdictText(const Run& run);

} // namespace online
