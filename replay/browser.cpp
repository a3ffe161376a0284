// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser.h"

#include "recorder.h"

#include "platform/media/bindings.h"
#include "platform/core/dialogs.h"

#include <QFile>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace replay {

namespace {

// The order matches the header labels and the cells array in fill; Columns is the count.
enum Column { When, Start, How, Score, Stages, Length, File, Note, Columns };

QString startText(const ListedReplay& e)
{
    // Stage 0 is shown as a dash. Otherwise the number is shown, with a suffix added for a reverse
    // start.
    if (e.startStage == 0)
        return QStringLiteral("—");
    return QStringLiteral("%1%2").arg(e.startStage).arg(e.reverse ? QCoreApplication::translate("Replays", " 裏") : QString());
}

QString noteText(const ListedReplay& e)
{
    QStringList notes;
    if (!e.fault.isEmpty())
        notes << e.fault;
    if (e.practice)
        notes << QCoreApplication::translate("Replays", "練習（%1 から）").arg(e.practice->from);
    if (e.kept)
        notes << QCoreApplication::translate("Replays", "保存");
    // Fault first, then the practice start, then the kept mark, joined by a full-width space. The
    // text is empty when none applies.
    return notes.join(QStringLiteral("　"));
}

} // namespace

ReplayBrowser::ReplayBrowser(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ReplayBrowser"));
    setWindowTitle(QCoreApplication::translate("Replays", "リプレイ"));
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, Columns, this);
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("Replays", "日時"), QCoreApplication::translate("Replays", "開始"), QCoreApplication::translate("Replays", "終わり方"),
                                       QCoreApplication::translate("Replays", "得点"), QCoreApplication::translate("Replays", "ステージ"), QCoreApplication::translate("Replays", "時間"),
                                       QCoreApplication::translate("Replays", "ファイル"), QCoreApplication::translate("Replays", "メモ")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // The filter hands the table's key presses to handleKey before the table sees them, so Enter,
    // Delete and the others work while the table has focus.
    table_->installEventFilter(this);
    layout->addWidget(table_);
    status_ = new QLabel(this);
    layout->addWidget(status_);
    resize(760, 420);
}

void ReplayBrowser::load()
{
    fill(0);
}

void ReplayBrowser::fillChoosing(const QString& path)
{
    fill(0);
    // If no entry has that path, for example because the file is gone, the first row chosen by
    // fill stays current.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].path == path)
            setCurrentRow(int(i));
}

void ReplayBrowser::fill(int row)
{
    // folder_ overrides the standard replay folder when it is set.
    entries_ = listReplays(folder_.isEmpty() ? replayFolder() : folder_);
    table_->setRowCount(int(entries_.size()));
    for (int i = 0; i < int(entries_.size()); ++i) {
        const ListedReplay& e = entries_[size_t(i)];
        // A replay without an ending shows the can't-read text in the ending column and blanks for
        // score and stages. The stages cell puts the last stage in %1 and the count played in the
        // plural %n.
        const QString cells[Columns] = {
            e.played.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            startText(e),
            e.ending ? endText(e.ending->how) : QCoreApplication::translate("Replays", "読めません"),
            e.ending ? QString::number(e.ending->score) : QString(),
            e.ending ? QCoreApplication::translate("Replays", "%1（%n 面）", nullptr, e.stagesPlayed).arg(e.ending->stage) : QString(),
            e.ticks ? playLengthText(*e.ticks) : QString(),
            e.fileName,
            noteText(e),
        };
        for (int c = 0; c < Columns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every tooltip shows the file name; the note cell's tooltip puts the note text above
            // it.
            item->setToolTip(c == Note ? cells[c] + QStringLiteral("\n") + e.fileName : e.fileName);
            if (c == Score || c == Length)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i, c, item);
        }
    }
    table_->resizeColumnsToContents();
    status_->setText(entries_.empty()
                         ? QCoreApplication::translate("Replays", "リプレイはまだありません。ゲームを遊ぶと記録されます。Esc 戻る")
                         //: The key line under the replay list.
                         : QCoreApplication::translate("Replays", "Enter 見る　Delete 消す　K 保存（50 個を超えても消えない）　F5 読み直す　Esc 戻る"));
    // Keeps the row in range after the list changed. Deleting the last of five rows calls fill(4),
    // which now picks row 3. An empty list gives 0, which setCurrentRow ignores.
    setCurrentRow(std::clamp(row, 0, std::max(0, int(entries_.size()) - 1)));
}

int ReplayBrowser::currentRow() const
{
    // With no entries, -1 is returned whatever the table reports, and every action below checks
    // for it.
    return entries_.empty() ? -1 : table_->currentRow();
}

void ReplayBrowser::setCurrentRow(int row)
{
    if (row >= 0 && row < table_->rowCount())
        table_->setCurrentCell(row, 0);
}

bool ReplayBrowser::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == table_ && e->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(e));
    return QWidget::eventFilter(watched, e);
}

void ReplayBrowser::keyPressEvent(QKeyEvent* e)
{
    if (!handleKey(e))
        QWidget::keyPressEvent(e);
}

// Arrows and page keys are the table's own; these are the browser's. The player's keys for up, down,
// fire and pause (and so a pad's D-pad, A and Start) stand for the arrows, Space and K.
bool ReplayBrowser::handleKey(const QKeyEvent* e)
{
    // These raw keys act first, whatever the player's bindings.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        watchCurrent();
        return true;
    case Qt::Key_Delete:
        removeCurrent();
        return true;
    case Qt::Key_F5:
        // F5 rereads the folder and keeps the same replay chosen by its path, not by its row
        // number.
        fillChoosing(currentRow() >= 0 ? entries_[size_t(currentRow())].path : QString());
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        break;
    }
    const int key = platform::standardKeyOf(e);
    switch (key) {
    case Qt::Key_Space:
        watchCurrent();
        return true;
    case Qt::Key_K:
    case Qt::Key_P:
        keepCurrent();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // When the mapped key is the press itself, it is a real arrow, and the table moves its own
        // row. Only a bound key is handled here, moving one row and clamped to the list.
        if (key == e->key())
            return false; // the table's own
        setCurrentRow(std::clamp(currentRow() + (key == Qt::Key_Up ? -1 : 1), 0, std::max(0, int(entries_.size()) - 1)));
        return true;
    default:
        return false;
    }
}

void ReplayBrowser::watchCurrent()
{
    const int row = currentRow();
    if (row < 0 || !watch)
        return;
    const ListedReplay& e = entries_[size_t(row)];
    // A replay with a fault is never handed to watch; its fault text is shown instead.
    if (!e.fault.isEmpty()) {
        platform::dialogs().message(QCoreApplication::translate("Replays", "このリプレイは見られません。\n%1").arg(e.fault), QString(), false);
        return;
    }
    const QString path = e.path;
    // Hidden before watch is called and shown again after it returns, with the list reread in
    // between.
    hide();
    watch(path);
    // The row watched stays chosen wherever it moved to (a practice game just played comes first).
    fillChoosing(path);
    show();
    raise();
    activateWindow();
}

void ReplayBrowser::removeCurrent()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const ListedReplay& e = entries_[size_t(row)];
    const QString question = QCoreApplication::translate("Replays", "リプレイ「%1」を消します。よろしいですか？").arg(e.fileName);
    if (platform::dialogs().message(question, QString(), true) != platform::Answer::Ok)
        return;
    // A failed remove is reported only when the file still exists; a file that is already gone
    // counts as removed.
    if (!QFile::remove(e.path) && QFile::exists(e.path))
        platform::dialogs().message(QCoreApplication::translate("Replays", "「%1」を消せません。").arg(e.fileName), QString(), false);
    // Refilled at the same row, so the entry that followed the removed one is now current.
    fill(row);
}

void ReplayBrowser::keepCurrent()
{
    const int row = currentRow();
    if (row < 0)
        return;
    QString problem;
    // Toggles the kept mark. A problem from setKept is shown as a message, and the list is reread
    // either way.
    setKept(entries_[size_t(row)].path, !entries_[size_t(row)].kept, &problem);
    if (!problem.isEmpty())
        platform::dialogs().message(problem, QString(), false);
    fill(row);
}

void ReplayBrowser::closeEvent(QCloseEvent* e)
{
    // closed is called after QWidget::closeEvent on every close event this widget gets.
    QWidget::closeEvent(e);
    if (closed)
        closed();
}

int watchControlKey(const QKeyEvent* e)
{
    // These control keys pass through as pressed, whatever the player's bindings.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
        return e->key();
    default:
        break;
    }
    const int key = platform::standardKeyOf(e);
    // Other keys go through the player's bindings, and a press that stands for P is reported as
    // Return.
    return key == Qt::Key_P ? Qt::Key_Return : key;
}

} // namespace replay
