// SPDX-License-Identifier: GPL-3.0-or-later
// Every text fits its box at 1x with the fonts the game installs, in every language: each window is built
// offscreen in the language and every label, button, check box and frame title is measured in its own
// rectangle; texts a window changes as it runs (pages, rows, messages) are put into their label one by one.
#include "tests/i18n/languagekit.h"
#include "tests/support/testenv.h"

#include "editor/edittexts.h"
#include "editor/frmedmain.h"
#include "editor/frmhowtoedit.h"
#include "frontend/frmending.h"
#include "frontend/frmhowtoplay.h"
#include "frontend/frmop.h"
#include "frontend/frmsettings.h"
#include "frontend/frmstory.h"
#include "frontend/frmtt2.h"
#include "frontend/pagetexts.h"
#include "frontend/settingsmenu.h"
#include "frontend/stagedialog.h"
#include "game/frmmain.h"
#include "replay/watchoverlay.h"
#include "replay/browser.h"
#include "replay/replayfile.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include "platform/glyphfallback.h"
#include "platform/keys.h"
#include "scores/frmscore.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where a text leaves ink outside its box: drawn as the label draws it (font, alignment, word wrap) into
// the label's rectangle on a larger black page, every lit pixel outside the rectangle is an overflow. Line
// spacing alone is no overflow: the old layouts give many one-line boxes less height than the font's line.
QString overflowOf(const QFont& font, const QRect& box, int flags, const QString& text)
{
    constexpr int Margin = 64;
    QImage page(box.width() + 2 * Margin, box.height() + 2 * Margin, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter p(&page);
        p.setFont(font);
        p.setPen(Qt::white);
        platform::drawTextWithFallback(p, QRect(QPoint(Margin, Margin), box.size()), flags, text);
    }
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qRed(page.pixel(x, y)) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // One pixel of antialiasing either side is no overflow.
    const QRect allowed = QRect(QPoint(Margin, Margin), box.size()).adjusted(-1, -1, 1, 1);
    if (right < 0 || allowed.contains(QRect(QPoint(left, top), QPoint(right, bottom))))
        return {};
    return QStringLiteral("ink over %1,%2 to %3,%4 in a %5x%6 box")
        .arg(left - Margin)
        .arg(top - Margin)
        .arg(right - Margin)
        .arg(bottom - Margin)
        .arg(box.width())
        .arg(box.height());
}

struct Misfits {
    QStringList found;

    void label(const QString& where, const QLabel& l, const QString& text)
    {
        if (text.trimmed().isEmpty() || l.textFormat() == Qt::RichText)
            return;
        int flags = int(l.alignment());
        if (l.wordWrap())
            flags |= Qt::TextWordWrap;
        const QString overflow = overflowOf(l.font(), l.contentsRect(), flags, text);
        if (!overflow.isEmpty())
            found << QStringLiteral("%1: \"%2\" leaves %3").arg(where, text, overflow);
    }
    void line(const QString& where, const QWidget& w, const QString& text, int room)
    {
        const int need = QFontMetrics(w.font()).horizontalAdvance(QString(text).remove(u'&'));
        if (need > room)
            found << QStringLiteral("%1: \"%2\" needs %3 of %4 pixels").arg(where, text).arg(need).arg(room);
    }
    // Every control of a window as it stands.
    void window(const QString& where, const QWidget& w)
    {
        for (const QLabel* l : w.findChildren<QLabel*>())
            label(where, *l, l->text());
        for (const QPushButton* b : w.findChildren<QPushButton*>())
            line(where, *b, b->text(), b->width() - 6);
        for (const QCheckBox* c : w.findChildren<QCheckBox*>()) {
            const QStyle* s = c->style();
            line(where, *c, c->text(),
                 c->width() - s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c)
                     - s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c));
        }
        for (const QGroupBox* g : w.findChildren<QGroupBox*>())
            line(where, *g, g->title(), g->width() - 16);
        for (const QListWidget* list : w.findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                line(where, *list, list->item(i)->text(), list->viewport()->width() - 6);
    }
    std::string report() const { return found.join(u'\n').toStdString(); }
};

class TextsFit : public ::testing::TestWithParam<QString> {
protected:
    TestEnv env;
    InLanguage language{GetParam()};
    Misfits misfits;
};

} // namespace

TEST_P(TextsFit, theTitleAndItsPanelsTheStageChoiceAndTheHelp)
{
    FrmOP title;
    title.load();
    misfits.window(QStringLiteral("title"), title);
    FrmGetNo cont(&title);
    cont.load();
    misfits.window(QStringLiteral("continue"), cont);
    FrmEditPlay editPlay(&title);
    editPlay.load();
    misfits.window(QStringLiteral("edit stage choice"), editPlay);
    FrmHowtoplay help(&title);
    help.load();
    misfits.window(QStringLiteral("how to play"), help);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

TEST_P(TextsFit, theStoryTheEndingAndTheSequelNoticePageByPage)
{
    FrmStory story;
    story.load();
    for (int page = 0; page < frontend::StoryPages; ++page)
        misfits.label(QStringLiteral("story page %1").arg(page), *story.textLabel(), frontend::storyText(page));
    FrmEnding ending;
    ending.load();
    misfits.window(QStringLiteral("ending"), ending);
    QString text;
    for (int page = 0; page <= frontend::EndingLastPage; ++page)
        if (frontend::endingText(page, text))
            misfits.label(QStringLiteral("ending page %1").arg(page), *ending.textLabel(), text);
    FrmTT2 sequel;
    sequel.load();
    misfits.window(QStringLiteral("sequel"), sequel);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

TEST_P(TextsFit, thePlayScreenAndTheHallOfFame)
{
    game::FrmMain play;
    misfits.window(QStringLiteral("play"), play);
    FrmScore fame;
    fame.load();
    misfits.window(QStringLiteral("hall of fame"), fame);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// The bar over a watched recording at its narrowest moments: the longest speed, paused, and practice.
TEST_P(TextsFit, theBarOverAWatchedRecording)
{
    game::FrmMain play;
    replay::WatchOverlay bar(&play);
    for (const bool practice : {false, true})
        for (const bool paused : {false, true})
            for (int speed = replay::SlowestSpeed; speed <= replay::FastestSpeed; ++speed) {
                replay::ViewState v;
                v.speed = speed;
                v.paused = paused;
                bar.show(v, practice);
                const QString text = bar.caption();
                const int need = QFontMetrics(bar.captionFont()).horizontalAdvance(text);
                if (need > bar.captionRect().width())
                    misfits.found << QStringLiteral("watch bar: \"%1\" needs %2 of %3 pixels").arg(text).arg(need).arg(bar.captionRect().width());
                EXPECT_GE(bar.captionFont().pixelSize(), 8) << text.toStdString();
            }
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// The list of recordings: its headings, a game that ended each way, a kept one, and one it cannot read.
TEST_P(TextsFit, theListOfRecordings)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    int n = 0;
    for (const game::GameEnd end : {game::GameEnd::GameOver, game::GameEnd::Ending, game::GameEnd::Closed}) {
        replay::Replay r;
        r.recorded = QStringLiteral("2026-12-0%1T10:00:00").arg(++n);
        r.startStage = 12;
        r.reverse = n == 2;
        r.stages[12] = {};
        r.events.push_back({replay::Event::Timer, 2, 80, {}, 0});
        r.ending = replay::Ending{end, 123400, 14, 1};
        r.ticks = 80;
        write(QStringLiteral("2026120%1-100000-s12%2.rep").arg(n).arg(n == 3 ? QStringLiteral("-keep") : QString()),
              replay::writeReplay(r));
    }
    write(QStringLiteral("20261209-100000-s01.rep"), QByteArray("not a recording\n"));
    replay::ReplayBrowser list;
    list.setFolder(folder.path());
    list.load();
    list.show();
    const QTableWidget* t = list.table();
    ASSERT_GT(t->rowCount(), 3);
    for (int c = 0; c < t->columnCount(); ++c) {
        const int room = t->columnWidth(c) - 6;
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(c))
            misfits.line(QStringLiteral("recordings heading"), *t->horizontalHeader(), h->text(), room);
        // The last column stretches to the window's edge and holds the notes: they may run on past it.
        if (c == t->columnCount() - 1)
            continue;
        for (int r = 0; r < t->rowCount(); ++r)
            if (const QTableWidgetItem* i = t->item(r, c))
                misfits.line(QStringLiteral("recordings row %1").arg(r), *t, i->text(), room);
    }
    misfits.window(QStringLiteral("recordings"), list);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// Every row in each of its values, and the messages the window shows as keys are bound and swapped.
TEST_P(TextsFit, theSettingsWindowInEveryStateItShows)
{
    QWidget opener;
    auto* w = new FrmSettings(&opener);
    w->show();
    auto check = [&](const char* state) {
        misfits.window(QString::fromLatin1(state), *w);
    };
    auto press = [&](Qt::Key k) {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
    };
    check("settings");
    press(Qt::Key_Space); // waiting for a new key for up
    check("settings, waiting for a key");
    press(Qt::Key_W);
    check("settings, a key bound");
    press(Qt::Key_Space);
    press(Qt::Key_F2);
    check("settings, a reserved key");
    press(Qt::Key_Space);
    press(Qt::Key_Down); // down's key: asks to swap
    check("settings, asking to swap");
    press(Qt::Key_Escape);
    check("settings, left as it was");
    press(Qt::Key_Delete);
    press(Qt::Key_Right);
    press(Qt::Key_Delete); // the last key of up stays
    check("settings, the last key");
    for (int row = 1; row < frontend::SettingsRowCount; ++row) {
        press(Qt::Key_Down);
        press(Qt::Key_Right); // the next value: off to on, a scale with its note, the other language
        check("settings, a changed row");
    }
    // Back up to the reset row, which says what it did.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    check("settings, defaults restored");
    w->close();
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

TEST_P(TextsFit, theEditorItsToolLineAndItsHelp)
{
    editor::FrmEDMain editorWindow;
    editorWindow.show();
    misfits.window(QStringLiteral("editor"), editorWindow);
    for (const QString& tool : {editor::texts::ToolBrush.text(), editor::texts::ToolSelect.text(),
                                editor::texts::ToolFill.text(), editor::texts::ToolLine.text(),
                                editor::texts::ToolBox.text(), editor::texts::ToolHollowBox.text()})
        misfits.label(QStringLiteral("editor tool line"), *editorWindow.toolLabel,
                      QCoreApplication::translate("Editor", "ツール：%1").arg(tool));
    for (const QString& note : {editor::texts::FillOnTile.text(), editor::texts::NoRoomForTile.text(),
                                editor::texts::TilesKeptWhole.text(), editor::texts::SelectionGrown.text(),
                                editor::texts::PasteSplits.text(), editor::texts::TurnTooLarge.text(),
                                editor::texts::NoSelection.text()})
        misfits.label(QStringLiteral("editor tool line"), *editorWindow.toolLabel,
                      QCoreApplication::translate("Editor", "%1　%2")
                          .arg(QCoreApplication::translate("Editor", "ツール：%1").arg(editor::texts::ToolSelect.text()), note));
    misfits.label(QStringLiteral("editor tool line"), *editorWindow.toolLabel, editor::texts::Floating);
    misfits.label(QStringLiteral("editor unsaved"), *editorWindow.unsavedLabel, editor::texts::Unsaved);
    editor::FrmHowtoEdit help;
    misfits.window(QStringLiteral("editor help"), help);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// Every language the game offers, Japanese included: a new translation is measured the day it is added.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(platform::languages()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
