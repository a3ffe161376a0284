// SPDX-License-Identifier: GPL-3.0-or-later
#include "onlinewindow.h"

#include "store.h"

#include "platform/media/bindings.h"
#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/media/playersettings.h"
#include "replay/replaylist.h"
#include "scores/ranking.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace online {

namespace {

// Used for the heading, status and key line; wrapping keeps long server messages inside the
// window.
QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Texts from the server are shown as they are, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QString dateText(const QString& iso)
{
    // An empty or malformed time gives an empty cell rather than an error; a valid one is shown in
    // local time to the minute.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

// Board ids are read by shape: main is the whole game, main-N starts at stage N (main-5 gives 5),
// and any other id is split on '-' with its second and third parts taken as the pack's number and
// the stage's place, so x-12-3 gives pack 12, stage 3. A missing part comes out empty.
QString boardTitle(const Board& b)
{
    if (b.board == QLatin1String("main"))
        return QCoreApplication::translate("Online", "全ステージ（1 面から）");
    if (b.board.startsWith(QLatin1String("main-")))
        //: A rank board of the runs that begin at main stage %1.
        return QCoreApplication::translate("Online", "%1 面から").arg(b.board.mid(5));
    const QStringList parts = b.board.split(u'-');
    if (b.title.isEmpty())
        //: A rank board of a pack's stage: %1 the pack's number on the server, %2 the stage's place in it.
        return QCoreApplication::translate("Online", "パック %1 の %2 面目").arg(parts.value(1), parts.value(2));
    //: A rank board of a pack's stage: %1 the pack's title as the server names it, %2 the stage's place in it.
    return QCoreApplication::translate("Online", "パック「%1」の %2 面目").arg(b.title, parts.value(2));
}

} // namespace

// Only the statuses verified and refused are named; any other status, including an empty one,
// reads as waiting. A refusal adds the server's reason in brackets when it gave one.
QString verdictText(const Run& run)
{
    if (run.status == QLatin1String("verified"))
        return QCoreApplication::translate("Online", "確認済み");
    if (run.status == QLatin1String("refused"))
        return run.reason.isEmpty() ? QCoreApplication::translate("Online", "受け付けられず") : QCoreApplication::translate("Online", "受け付けられず（%1）").arg(run.reason);
    return QCoreApplication::translate("Online", "確認待ち");
}

OnlineWindow::OnlineWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("OnlineWindow"));
    setWindowTitle(QCoreApplication::translate("Online", "オンライン"));
    auto* layout = new QVBoxLayout(this);
    heading_ = plainLabel(this, QStringLiteral("Heading"));
    QFont big = heading_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    heading_->setFont(big);
    layout->addWidget(heading_);
    table_ = new QTableWidget(0, 1, this);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // Keys pressed in the table go through eventFilter and handleKey first, so the player's own
    // keys work there too.
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        openRow(row);
    });
    layout->addWidget(table_, 1);
    // The pack picture sits in a scroll area that stays hidden until showRows opens a pack page.
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("PackPicture"));
    pictureArea_ = new QScrollArea(this);
    pictureArea_->setWidget(picture_);
    pictureArea_->setFocusPolicy(Qt::NoFocus);
    pictureArea_->hide();
    layout->addWidget(pictureArea_, 1);
    status_ = plainLabel(this, QStringLiteral("Status"));
    layout->addWidget(status_);
    auto* foot = new QHBoxLayout;
    keys_ = plainLabel(this, QStringLiteral("KeyHelp"));
    foot->addWidget(keys_, 1);
    backButton_ = new QPushButton(QCoreApplication::translate("Online", "戻る"), this);
    // The button takes no focus, so keyboard input stays with the table.
    backButton_->setFocusPolicy(Qt::NoFocus);
    connect(backButton_, &QPushButton::clicked, this, [this] { goBack(); });
    foot->addWidget(backButton_);
    layout->addLayout(foot);
    resize(760, 460);
}

OnlineWindow::~OnlineWindow() = default;

// A new Client is made only when there is none or the server setting changed; destroying the old
// one drops its answers, and an address that addressProblem rejects leaves client_ empty so each
// page explains it through needServer.
void OnlineWindow::load()
{
    const platform::PlayerSettings s = platform::currentPlayerSettings();
    if (!client_ || server_ != s.serverAddress) {
        ++generation_; // answers of the old server are not this one's
        client_.reset();
        server_ = s.serverAddress;
        if (addressProblem(server_).isEmpty())
            client_ = std::make_unique<Client>(server_, readAccount(server_).token);
    }
    // The token is read again on every load, so an account saved since the Client was made is used
    // even when the Client is kept.
    if (client_)
        client_->setToken(readAccount(server_).token);
    // Every load starts at the home page with no way back, so Escape there closes the window.
    back_.clear();
    showHome();
    updateKeyHelp();
}

void OnlineWindow::updateKeyHelp()
{
    using platform::PhysicalKey;
    const PhysicalKey up = platform::hintKey(platform::Action::Up, PhysicalKey{Qt::Key_Up});
    const PhysicalKey down = platform::hintKey(platform::Action::Down, PhysicalKey{Qt::Key_Down});
    const QString fire = platform::keyLabel(platform::hintKey(platform::Action::Fire, PhysicalKey{Qt::Key_Space}));
    // Arrow glyphs are shown only when up and down are still the arrow keys; otherwise the
    // player's own key labels fill the line.
    if (up == PhysicalKey{Qt::Key_Up} && down == PhysicalKey{Qt::Key_Down}) {
        //: The key line of the online screen; %1 is the player's fire key.
        keys_->setText(QCoreApplication::translate("Online", "↑↓ 選ぶ　Enter／%1 開く　Esc 戻る　F5 読み直す").arg(fire));
        return;
    }
    //: The same line with the player's own keys for up (%1) and down (%2); %3 is the fire key.
    keys_->setText(QCoreApplication::translate("Online", "%1%2 選ぶ　Enter／%3 開く　Esc 戻る　F5 読み直す")
                       .arg(platform::keyLabel(up), platform::keyLabel(down), fire));
}

void OnlineWindow::say(const QString& text)
{
    status_->setText(text);
}

void OnlineWindow::busy(const QString& text)
{
    status_->setText(text);
}

bool OnlineWindow::needServer()
{
    // With no client, the status says why the address cannot be used and where to set it, and the
    // caller stops before any request.
    if (client_)
        return true;
    const QString problem = addressProblem(server_);
    say(problem + u'\n' +
        QCoreApplication::translate("Online", "タイトル画面で F2 を押し、設定の「サーバー」にアドレスを入れてください（例：https://example.org）。"));
    return false;
}

// Every page goes through here: rows_ is replaced, which destroys the open functions of the page
// before, and the table is rebuilt from the given columns and rows.
void OnlineWindow::showRows(Page p, const QString& heading, const QStringList& columns, const QList<Row>& rows)
{
    page_ = p;
    rows_ = rows;
    heading_->setText(heading);
    pictureArea_->setVisible(p == Page::PackPage);
    // On a pack's page the stages' pictures take the room; its list holds one or two lines.
    table_->setMaximumHeight(p == Page::PackPage ? 90 : QWIDGETSIZE_MAX);
    table_->clear();
    table_->setColumnCount(int(columns.size()));
    table_->setHorizontalHeaderLabels(columns);
    // A one-column list needs no header.
    table_->horizontalHeader()->setVisible(columns.size() > 1);
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c) {
            // Table cells show their text as it is: no markup is ever read from a server's text.
            auto* item = new QTableWidgetItem(rows[r].cells.value(c));
            table_->setItem(r, c, item);
        }
    table_->resizeColumnsToContents();
    // The first row is selected so Enter works at once; an empty list selects nothing.
    if (!rows.isEmpty())
        table_->setCurrentCell(0, 0);
    table_->setFocus();
}

void OnlineWindow::showHome()
{
    // Raising generation_ here, as every page does, marks any earlier page's pending answer as out
    // of date; clearing back_ means Escape on the home page closes the window.
    ++generation_;
    back_.clear();
    reload_ = [this] { showHome(); };
    // Each entry records the home page on back_ before opening its page, so Escape returns here.
    showRows(Page::Home, QCoreApplication::translate("Online", "オンライン"), {QCoreApplication::translate("Online", "メニュー")},
         {{{QCoreApplication::translate("Online", "ランキング")}, [this] { back_.push_back([this] { showHome(); }); showBoards(); }},
          {{QCoreApplication::translate("Online", "新しいパック")}, [this] { back_.push_back([this] { showHome(); }); showPacks(QStringLiteral("newest"), {}); }},
          {{QCoreApplication::translate("Online", "よく入れられているパック")}, [this] { back_.push_back([this] { showHome(); }); showPacks(QStringLiteral("downloads"), {}); }},
          {{QCoreApplication::translate("Online", "パックを探す（題名か作者）")}, [this] {
               const QString q = platform::dialogs().input(QCoreApplication::translate("Online", "探す言葉（パックの題名か作者の名前の一部）"), QCoreApplication::translate("Online", "パックを探す"), QString());
               activateWindow();
               // A cancelled or blank search opens nothing and pushes nothing; a search is trimmed
               // and cut to 60 characters, so a 75-character entry sends its first 60.
               if (q.trimmed().isEmpty())
                   return;
               back_.push_back([this] { showHome(); });
               showPacks(QStringLiteral("newest"), q.trimmed().left(60));
           }},
          {{QCoreApplication::translate("Online", "自分")}, [this] { back_.push_back([this] { showHome(); }); showMe(); }}});
    if (client_)
        say(QCoreApplication::translate("Online", "サーバー：%1").arg(server_));
    else
        needServer();
}

void OnlineWindow::showBoards()
{
    // Like the other list pages, the empty table and heading appear at once and are filled when
    // the answer arrives for the same generation t; F5 repeats the whole call through reload_.
    const int t = ++generation_;
    reload_ = [this] { showBoards(); };
    showRows(Page::Boards, QCoreApplication::translate("Online", "ランキング"), {QCoreApplication::translate("Online", "ランキング"), QCoreApplication::translate("Online", "記録の数")}, {});
    if (!needServer())
        return;
    busy(QCoreApplication::translate("Online", "サーバーに聞いています…"));
    client_->boards([this, t](const Result<QList<Board>>& r) {
        if (!answered(t, r))
            return;
        QList<Row> rows;
        for (const Board& b : *r.value)
            rows.append({{boardTitle(b), QString::number(b.runs)}, [this, b] {
                             // Opening a board records this list on back_, so Escape from the
                             // ranks returns to it.
                             back_.push_back([this] { showBoards(); });
                             showRanks(b);
                         }});
        showRows(Page::Boards, QCoreApplication::translate("Online", "ランキング"), {QCoreApplication::translate("Online", "ランキング"), QCoreApplication::translate("Online", "記録の数")}, rows);
        say(rows.isEmpty() ? QCoreApplication::translate("Online", "まだ記録がありません。") : QString());
    });
}

void OnlineWindow::showRanks(const Board& board)
{
    const int t = ++generation_;
    reload_ = [this, board] { showRanks(board); };
    const QStringList columns = {QCoreApplication::translate("Online", "順位"), QCoreApplication::translate("Online", "名前"), QCoreApplication::translate("Online", "得点"), QCoreApplication::translate("Online", "ステージ"), QCoreApplication::translate("Online", "時間"), QCoreApplication::translate("Online", "日時")};
    const QString heading = QCoreApplication::translate("Online", "ランキング：%1").arg(boardTitle(board));
    showRows(Page::Ranks, heading, columns, {});
    if (!needServer())
        return;
    busy(QCoreApplication::translate("Online", "サーバーに聞いています…"));
    // Only the first page of ranks is asked for, from offset 0.
    client_->ranks(board.board, 0, [this, t, columns, heading](const Result<QList<Rank>>& r) {
        if (!answered(t, r))
            return;
        QList<Row> rows;
        // Opening a rank watches its run without changing the page, so nothing is pushed on back_.
        for (const Rank& k : *r.value)
            rows.append({{QString::number(k.rank), k.player, QString::number(k.score), QString::number(k.stage),
                          replay::playLengthText(k.ticks), dateText(k.submitted)},
                         [this, k] { watchRun(k); }});
        showRows(Page::Ranks, heading, columns, rows);
        //: Under a rank list: Enter watches, and in the viewer Enter takes the game over.
        say(rows.isEmpty() ? QCoreApplication::translate("Online", "まだ記録がありません。")
                           : QCoreApplication::translate("Online", "Enter で見ます（確かめてから）。見ているあいだに Enter で、その場から自分で遊べます。"));
    });
}

void OnlineWindow::watchRun(const Rank& rank)
{
    // No new page and no reload: the list stays as it is while the recording is downloaded,
    // checked, saved and then shown through watch.
    if (!needServer())
        return;
    const int t = ticket();
    busy(QCoreApplication::translate("Online", "リプレイを受け取っています…"));
    client_->recording(rank.run, [this, t, rank](const Result<QByteArray>& r) {
        if (!answered(t, r))
            return;
        busy(QCoreApplication::translate("Online", "リプレイを確かめています…"));
        // checkRecording plays the whole run before returning, so the wait cursor is on for its
        // length.
        platform::dialogs().setWaitCursor(true);
        const CheckedRecording checked = checkRecording(*r.value);
        platform::dialogs().setWaitCursor(false);
        if (!checked.replay) {
            say(checked.problem);
            return;
        }
        // A recording that plays, but not as the rank says, is some other run.
        if (checked.replay->ending->score != rank.score) {
            say(QCoreApplication::translate("Online", "届いたリプレイは、ランキングの記録と食い違います（得点 %1、ランキングでは %2）。")
                    .arg(checked.replay->ending->score)
                    .arg(rank.score));
            return;
        }
        // Kept under a name of its own, so that a practice taken over from it says which run it began from.
        const QString folder = QDir(onlineFolder()).filePath(QStringLiteral("runs"));
        // A run with id 42 is saved as run-42.rep in the runs folder under onlineFolder().
        const QString path = QDir(folder).filePath(QStringLiteral("run-%1.rep").arg(rank.run));
        QString why;
        if (!QDir().mkpath(folder) || !platform::replaceFile(path, *r.value, &why)) {
            // mkpath gives no reason, so when it fails, or replaceFile leaves why empty, the
            // folder is named instead.
            say(QCoreApplication::translate("Online", "リプレイを保存できません：%1").arg(why.isEmpty() ? folder : why));
            return;
        }
        say(QString());
        // Without a watch handler the run is only saved.
        if (!watch)
            return;
        // The window is hidden during watch and shown, raised and activated once the call returns.
        hide();
        watch(path);
        QWidget::show();
        raise();
        activateWindow();
    });
}

void OnlineWindow::showPacks(const QString& sort, const QString& query)
{
    const int t = ++generation_;
    reload_ = [this, sort, query] { showPacks(sort, query); };
    const QStringList columns = {QCoreApplication::translate("Online", "題名"), QCoreApplication::translate("Online", "作者"), QCoreApplication::translate("Online", "面数"), QCoreApplication::translate("Online", "ダウンロード"), QCoreApplication::translate("Online", "日時")};
    // A search heading wins over the sort; with no query, downloads picks its own title and any
    // other sort the newest-packs title.
    const QString heading = !query.isEmpty() ? QCoreApplication::translate("Online", "パック：「%1」を探す").arg(query)
                            : sort == QLatin1String("downloads") ? QCoreApplication::translate("Online", "よく入れられているパック")
                                                                   : QCoreApplication::translate("Online", "新しいパック");
    showRows(Page::Packs, heading, columns, {});
    if (!needServer())
        return;
    busy(QCoreApplication::translate("Online", "サーバーに聞いています…"));
    client_->packs(sort, query, 0, [this, t, columns, heading, sort, query](const Result<QList<Pack>>& r) {
        if (!answered(t, r))
            return;
        QList<Row> rows;
        for (const Pack& p : *r.value)
            rows.append({{p.title, p.author, QString::number(p.stages), QString::number(p.downloads), dateText(p.uploaded)},
                         [this, p, sort, query] {
                             // The back entry repeats the same sort and query, so Escape from a
                             // pack returns to this list.
                             back_.push_back([this, sort, query] { showPacks(sort, query); });
                             showPack(p);
                         }});
        showRows(Page::Packs, heading, columns, rows);
        say(rows.isEmpty() ? QCoreApplication::translate("Online", "パックが見つかりません。") : QCoreApplication::translate("Online", "Enter でパックのステージを見ます。"));
    });
}

void OnlineWindow::showPack(const Pack& pack)
{
    const int t = ++generation_;
    reload_ = [this, pack] { showPack(pack); };
    // The previous pack and its picture are cleared before the download, so installPack has
    // nothing to act on until this pack has passed checkPack.
    pack_.reset();
    packInfo_ = pack;
    picture_->clear();
    const QString heading = QCoreApplication::translate("Online", "パック「%1」（%2）").arg(pack.title, pack.author);
    showRows(Page::PackPage, heading, {QCoreApplication::translate("Online", "パック")}, {});
    if (!needServer())
        return;
    busy(QCoreApplication::translate("Online", "パックを受け取っています…"));
    client_->packFile(pack, [this, t, heading](const Result<QByteArray>& r) {
        if (!answered(t, r))
            return;
        const CheckedPack checked = checkPack(*r.value);
        if (!checked.pack) {
            say(checked.problem);
            return;
        }
        pack_ = checked.pack;
        QList<int> slotNumbers;
        for (const stagetext::StageSource& s : pack_->stages)
            slotNumbers << s.stage;
        const QImage overview = packOverview(*pack_);
        picture_->setPixmap(QPixmap::fromImage(overview));
        picture_->resize(overview.size());
        // The install row lists the pack's slots; a comment row, if any, has no action, so Enter
        // on it does nothing.
        QList<Row> rows = {{{QCoreApplication::translate("Online", "エディットステージに入れる（スロット %1）").arg(stagetext::slotList(slotNumbers))},
                            [this] { installPack(); }}};
        if (!pack_->header.comment.isEmpty())
            rows.append({{plainText(pack_->header.comment, 400)}, {}});
        showRows(Page::PackPage, heading, {QCoreApplication::translate("Online", "パック")}, rows);
        // %n picks the plural form for the stage count.
        say(QCoreApplication::translate("Online", "%n 面。Enter で入れます。", nullptr, int(pack_->stages.size())));
    });
}

void OnlineWindow::installPack()
{
    if (!pack_)
        return;
    const QString mapPath = platform::dataFile(stagefiles::MapFileName);
    const QString rosterPath = platform::dataFile(stagefiles::RosterFileName);
    // Slots of the custom stages that the pack would overwrite need the player's consent; refusing
    // leaves the files untouched.
    const QList<int> occupied = stagetext::occupiedSlots(mapPath, *pack_);
    if (!occupied.isEmpty()) {
        //: %1 lists the custom-stage slots that already hold a stage.
        const QString question = QCoreApplication::translate("Online", "スロット %1 にはもうステージがあります。パックのステージで置き換えますか？").arg(stagetext::slotList(occupied));
        if (platform::dialogs().message(question, QString(), true) != platform::Answer::Ok) {
            activateWindow();
            say(QCoreApplication::translate("Online", "入れませんでした。"));
            return;
        }
        activateWindow();
    }
    QString why;
    // On failure why carries importPack's reason into the status line.
    if (!stagetext::importPack(mapPath, rosterPath, *pack_, &why)) {
        say(QCoreApplication::translate("Online", "パックを入れられません：%1").arg(why));
        return;
    }
    QList<int> slotNumbers;
    for (const stagetext::StageSource& s : pack_->stages)
        slotNumbers << s.stage;
    say(QCoreApplication::translate("Online", "パックを入れました（スロット %1）。タイトルの MAP PLAY で遊べます。").arg(stagetext::slotList(slotNumbers)));
}

void OnlineWindow::showMe(const QString& note)
{
    const int t = ++generation_;
    reload_ = [this] { showMe(); };
    const QStringList columns = {QCoreApplication::translate("Online", "自分"), QCoreApplication::translate("Online", "結果"), QCoreApplication::translate("Online", "ランキング"), QCoreApplication::translate("Online", "得点"), QCoreApplication::translate("Online", "日時")};
    showRows(Page::Me, QCoreApplication::translate("Online", "自分"), columns, {});
    if (!needServer())
        return;
    // Without a valid account no request is sent: the page offers only the claim row and the count
    // of runs waiting to be sent.
    const Account account = readAccount(server_);
    const int queued = int(queuedRuns().size());
    const QString waitingLine = (note.isEmpty() ? QString() : note + u'\n') +
                                QCoreApplication::translate("Online", "送るのを待っているリプレイ：%1").arg(queued);
    if (!account.valid()) {
        showRows(Page::Me, QCoreApplication::translate("Online", "自分（名前はまだありません）"), columns,
             {{{QCoreApplication::translate("Online", "名前を決める")}, [this] { claimName(); }}});
        say(QCoreApplication::translate("Online", "名前を決めると、リプレイを送ったりパックを載せたりできます。") + u'\n' + waitingLine);
        return;
    }
    busy(QCoreApplication::translate("Online", "サーバーに聞いています…"));
    client_->me([this, t, columns, account, waitingLine](const Result<Me>& r) {
        // Here the ticket alone is tested, so a failed answer still leaves the upload row on
        // screen with the problem under it.
        if (!current(t))
            return;
        QList<Row> rows = {{{QCoreApplication::translate("Online", "パックを載せる（エディタで書き出したパック）")}, [this] { uploadPack(); }}};
        if (!r.ok()) {
            showRows(Page::Me, QCoreApplication::translate("Online", "自分：%1").arg(account.name), columns, rows);
            say(r.problem);
            return;
        }
        // Run and pack rows have no action; a run with no board or score leaves those cells blank.
        for (const Run& run : r.value->runs)
            rows.append({{QCoreApplication::translate("Online", "リプレイ %1").arg(run.id), verdictText(run),
                          run.board.isEmpty() ? QString() : boardTitle({run.board, QString(), 0}),
                          run.score ? QString::number(*run.score) : QString(), dateText(run.submitted)},
                         {}});
        for (const Pack& p : r.value->packs)
            rows.append({{QCoreApplication::translate("Online", "パック「%1」").arg(p.title), QCoreApplication::translate("Online", "%1 回ダウンロード").arg(p.downloads), QString(),
                          QString(), dateText(p.uploaded)},
                         {}});
        showRows(Page::Me, QCoreApplication::translate("Online", "自分：%1").arg(r.value->name), columns, rows);
        say(waitingLine);
    });
}

void OnlineWindow::claimName()
{
    if (!needServer())
        return;
    const QString typed = platform::dialogs().input(QCoreApplication::translate("Online", "名前（ハイスコアと同じく 8 文字まで）"), QCoreApplication::translate("Online", "名前を決める"), QString());
    activateWindow();
    if (typed.trimmed().isEmpty())
        return;
    // The hall of fame's rules: a name it would change or cannot store is not sent at all.
    if (!scores::unstorableLetters(typed).isEmpty() || scores::cleanPlayerName(typed) != typed) {
        say(QCoreApplication::translate("Online", "その名前は使えません（8 文字まで、使えない文字：%1）。").arg(scores::unstorableLetters(typed)));
        return;
    }
    const int t = ticket();
    busy(QCoreApplication::translate("Online", "サーバーに聞いています…"));
    // The server is captured so the account is written for the server the claim went to.
    const QString server = server_;
    // The answer only comes while this Client lives, since its destructor drops late answers, so
    // client_ in the handler is the one that sent the claim.
    client_->claim(typed, [this, t, server](const Result<Claim>& r) {
        if (!r.ok()) {
            if (current(t))
                say(r.problem);
            return;
        }
        // Kept even when the page changed meanwhile: the name is the player's now.
        if (!writeAccount({server, r.value->name, r.value->token})) {
            say(QCoreApplication::translate("Online", "名前の鍵を保存できません：%1").arg(onlineFolder()));
            return;
        }
        client_->setToken(r.value->token);
        if (current(t))
            showMe();
    });
}

void OnlineWindow::uploadPack()
{
    if (!needServer())
        return;
    const QString path = platform::dialogs().openFileName(QCoreApplication::translate("Online", "載せるパック"), QCoreApplication::translate("Online", "ステージパック (*.txt *.pack);;すべて (*)"));
    activateWindow();
    if (path.isEmpty())
        return;
    // The file is read with MaxPackBytes as its cap and put through the same checkPack as a
    // downloaded pack before anything is sent.
    const platform::ReadFile file = platform::readRegularFile(path, MaxPackBytes);
    if (!file.bytes) {
        say(file.why);
        return;
    }
    const CheckedPack checked = checkPack(*file.bytes);
    if (!checked.pack) {
        say(checked.problem);
        return;
    }
    const int t = ticket();
    busy(QCoreApplication::translate("Online", "パックを送っています…"));
    client_->uploadPack(*file.bytes, [this, t](const Result<Pack>& r) {
        if (!answered(t, r))
            return;
        // Success opens the Me page with the uploaded pack's title as a note above the waiting
        // count.
        showMe(QCoreApplication::translate("Online", "パック「%1」を載せました。").arg(r.value->title));
    });
}

void OnlineWindow::openRow(int row)
{
    if (row < 0 || row >= rows_.size() || !rows_[row].open)
        return;
    // A copy: opening shows another page, which lets go of this page's rows.
    const std::function<void()> open = rows_[row].open;
    open();
}

void OnlineWindow::goBack()
{
    if (back_.empty()) {
        close();
        return;
    }
    // The entry is copied and popped before it runs, since the page it opens may push onto back_
    // or, like showHome, clear it.
    const std::function<void()> previous = back_.back();
    back_.pop_back();
    previous();
}

void OnlineWindow::reload()
{
    if (reload_)
        reload_();
}

bool OnlineWindow::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        openRow(table_->currentRow());
        return true;
    }
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        goBack();
        return true;
    case Qt::Key_F5:
        reload();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Moves one row and stays inside the list: Up on row 0 stays at 0, Down from no selection
        // (−1) goes to 0. With no rows the clamp gives 0, which is not below rowCount 0, so
        // nothing is selected.
        const int row = std::clamp(table_->currentRow() + (key == Qt::Key_Up ? -1 : 1), 0, std::max(0, table_->rowCount() - 1));
        if (row < table_->rowCount())
            table_->setCurrentCell(row, 0);
        return true;
    }
    default:
        return false;
    }
}

bool OnlineWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Return, Enter and Escape keep their meaning; other keys are mapped by standardKeyOf. A key
    // handleKey does not use returns false, so the table still gets it.
    if (watched == table_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The player's keys for the directions and fire (and so a pad) stand for the arrows and Space.
        const int key = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape
                            ? k->key()
                            : platform::standardKeyOf(k);
        return handleKey(key);
    }
    return QWidget::eventFilter(watched, e);
}

void OnlineWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys reaching the window itself get the same mapping; unused ones go on to QWidget.
    const int key = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape
                        ? e->key()
                        : platform::standardKeyOf(e);
    if (!handleKey(key))
        QWidget::keyPressEvent(e);
}

void OnlineWindow::closeEvent(QCloseEvent* e)
{
    ++generation_; // what is still on its way is not shown any more
    QWidget::closeEvent(e);
    // The closed handler runs after the base close handling, when one is set.
    if (closed)
        closed();
}

} // namespace online
