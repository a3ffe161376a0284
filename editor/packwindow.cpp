// SPDX-License-Identifier: GPL-3.0-or-later
#include "packwindow.h"

#include "edittexts.h"

#include "platform/core/dialogs.h"
#include "platform/core/language.h"
#include "platform/core/paths.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/userfile.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace editor {

namespace {

const platform::LateText PackFilter{"Packs", QT_TRANSLATE_NOOP("Packs", "ステージパック (*.pack *.txt);;すべてのファイル (*)")};
const platform::LateText ExportPackTitle{"Packs", QT_TRANSLATE_NOOP("Packs", "ステージパックを書き出す")};
const platform::LateText ImportPackTitle{"Packs", QT_TRANSLATE_NOOP("Packs", "ステージパックを読み込む")};

QString mapPath()
{
    return platform::dataFile(stagefiles::MapFileName);
}

QString rosterPath()
{
    return platform::dataFile(stagefiles::RosterFileName);
}

// Shows a message under the editor title. Its answer is not used.
void tell(const QString& text)
{
    platform::dialogs().message(text, texts::EditorTitle, false);
}

} // namespace

// Export hides the dialog only when a file was written, so the user can change the fields after a
// failure. Close hides rather than destroys, which lets showPackExport reuse the window.
PackWindow::PackWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ExportPackTitle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("Packs", "書き出すステージ:"), this));
    Stages = new QListWidget(this);
    layout->addWidget(Stages);
    auto* form = new QFormLayout;
    Title = new QLineEdit(this);
    Author = new QLineEdit(this);
    Comment = new QPlainTextEdit(this);
    Comment->setMaximumHeight(60);
    form->addRow(QCoreApplication::translate("Packs", "題名:"), Title);
    form->addRow(QCoreApplication::translate("Packs", "作者:"), Author);
    form->addRow(QCoreApplication::translate("Packs", "ひとこと:"), Comment);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Export = new QPushButton(QCoreApplication::translate("Packs", "書き出す..."), this);
    Close = new QPushButton(QCoreApplication::translate("Packs", "閉じる"), this);
    buttons->addStretch();
    buttons->addWidget(Export);
    buttons->addWidget(Close);
    layout->addLayout(buttons);
    connect(Export, &QPushButton::clicked, this, [this] {
        if (exportChosen())
            hide();
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::hide);
    refresh();
}

// Lists each held slot from the first editable stage onward, checked by default, with its stage
// number kept under Qt::UserRole. Export is disabled when there is nothing to list.
void PackWindow::refresh()
{
    Stages->clear();
    for (int n : stagetext::heldSlots(mapPath(), stagefiles::FirstEditStage, stagefiles::StageCount)) {
        auto* item = new QListWidgetItem(QCoreApplication::translate("Packs", "ステージ %1").arg(n), Stages);
        item->setData(Qt::UserRole, n);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    Export->setEnabled(Stages->count() > 0);
}

// Returns true only once the pack file is written. The stage text is built before the file is
// chosen, so a failed build never opens the save dialog.
bool PackWindow::exportChosen()
{
    QList<int> chosen;
    for (int i = 0; i < Stages->count(); ++i)
        if (Stages->item(i)->checkState() == Qt::Checked)
            chosen.append(Stages->item(i)->data(Qt::UserRole).toInt());
    if (chosen.isEmpty()) {
        tell(QCoreApplication::translate("Packs", "書き出すステージを選んでください。"));
        return false;
    }
    const stagetext::PackHeader header{Title->text(), Author->text(), Comment->toPlainText()};
    const stagetext::PackExport out = stagetext::exportPack(mapPath(), rosterPath(), chosen, header);
    if (!out.ok()) {
        tell(out.why);
        return false;
    }
    // Offered in the player's documents (or home), never beside the program.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // An empty or all-space title falls back to "stages" for the suggested file name.
    const QString name = Title->text().trimmed().isEmpty() ? QStringLiteral("stages") : Title->text().trimmed();
    const QString path = platform::dialogs().saveFileName(ExportPackTitle, QDir(folder).filePath(name + QStringLiteral(".pack")),
                                                          PackFilter);
    if (path.isEmpty())
        return false;
    QSaveFile f(path);
    // QSaveFile replaces the target only on commit, so a short write or failed commit leaves any
    // existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(out.text) != out.text.size() || !f.commit()) {
        tell(QCoreApplication::translate("Packs", "パックのファイルに書き込めませんでした。"));
        return false;
    }
    // Stages left out for errors are reported after a successful write, listed one per line.
    if (!out.leftOut.isEmpty())
        tell(QCoreApplication::translate("Packs", "ステージ %1 を書き出しました。誤りのあるステージは除きました。\r%2")
                 .arg(stagetext::slotList(out.stages), out.leftOut.join(QLatin1Char('\r'))));
    return true;
}

// A single window is kept. QPointer turns null if the window is deleted along with its parent, and
// a new one is made then. Refreshing on every show keeps the list in step with the map file.
void showPackExport(QWidget* parent)
{
    static QPointer<PackWindow> window;
    if (!window)
        window = new PackWindow(parent);
    window->refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

bool importPackFile()
{
    const QString path = platform::dialogs().openFileName(ImportPackTitle, PackFilter);
    if (path.isEmpty())
        return false;
    // readUserFile is given LargestPack as its limit.
    const stagefiles::UserFile file = stagefiles::readUserFile(path, stagetext::LargestPack);
    if (!file.ok()) {
        tell(file.why);
        return false;
    }
    const stagetext::PackResult parsed = stagetext::parsePack(file.bytes);
    QList<stagetext::Fault> faults = parsed.faults;
    // Import faults are checked only when parsing succeeded. Either way, only the first fault is
    // shown, and nothing is written.
    if (parsed.ok())
        faults = stagetext::importFaults(parsed.pack);
    if (!faults.isEmpty()) {
        tell(QCoreApplication::translate("Packs", "このパックは読み込めません。何も書きかえていません。\r%1").arg(faults.front().japanese));
        return false;
    }
    const stagetext::StagePack& pack = parsed.pack;
    QList<int> found;
    for (const stagetext::StageSource& s : pack.stages)
        found.append(s.stage);
    // The stage count is passed so the translation can choose its plural form.
    QString about = QCoreApplication::translate("Packs", "「%1」（%2）\rステージ %3 を読み込みます。", nullptr, int(found.size()))
                        .arg(pack.header.title, pack.header.author, stagetext::slotList(found));
    if (!pack.header.comment.isEmpty())
        about += QStringLiteral("\r%1").arg(pack.header.comment);
    if (platform::dialogs().message(about, ImportPackTitle, true) != platform::Answer::Ok)
        return false;
    // The replace question is asked only when some target slots already hold stages. Declining
    // either question returns before any file is touched.
    const QList<int> occupied = stagetext::occupiedSlots(mapPath(), pack);
    if (!occupied.isEmpty()
        && platform::dialogs().message(QCoreApplication::translate("Packs", "ステージ %1 にはもうステージがあります。置きかえますか？", nullptr,
                                                                     int(occupied.size()))
                                           .arg(stagetext::slotList(occupied)),
                                       ImportPackTitle, true)
               != platform::Answer::Ok)
        return false;
    QString why;
    // Returns true only when importPack succeeds. On failure, its reason is shown after the note
    // that nothing was changed.
    if (!stagetext::importPack(mapPath(), rosterPath(), pack, &why)) {
        tell(QCoreApplication::translate("Packs", "ステージを書き込めませんでした。何も書きかえていません。\r%1").arg(why));
        return false;
    }
    return true;
}

} // namespace editor
