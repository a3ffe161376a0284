// SPDX-License-Identifier: GPL-3.0-or-later
// Every text fits its box at 1x with the fonts the game installs, in every language: each window is built
// offscreen in the language and every label, button, check box and frame title is measured in its own
// rectangle; texts a window changes as it runs (pages, rows, messages) are put into their label one by one.
#include "tests/i18n/languagekit.h"
#include "tests/support/testenv.h"

#include "editor/edittexts.h"
#include "editor/editorwindow.h"
#include "editor/editorhelp.h"
#include "frontend/endingwindow.h"
#include "frontend/helpwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/settingswindow.h"
#include "frontend/storywindow.h"
#include "frontend/sequelnotice.h"
#include "frontend/pagetexts.h"
#include "frontend/settingsmenu.h"
#include "frontend/stagedialog.h"
#include "game/playwindow.h"
#include "replay/watchoverlay.h"
#include "replay/browser.h"
#include "replay/replayfile.h"
#include "stagefiles/stageblock.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include "platform/media/glyphfallback.h"
#include "platform/media/keys.h"
#include "scores/halloffame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <tuple>

namespace {

// Where a text leaves ink, drawn as the label draws it (font, alignment, word wrap) into a box on a larger
// black page at the window's scale: the lit pixels' bounds, in logical pixels from the box's corner, empty
// when nothing is lit. At 2x and 3x the glyphs are drawn at the larger size, as the scaled windows draw them.
QRect inkOf(const QFont& font, const QSize& box, int flags, const QString& text, int scale, const QStyle* style = nullptr)
{
    // Room enough around the box for a third line or a word past the edge to show.
    constexpr int Margin = 24;
    QImage page((box.width() + 2 * Margin) * scale, (box.height() + 2 * Margin) * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(Qt::black);
    {
        QPainter p(&page);
        p.setFont(font);
        p.setPen(Qt::white);
        // A control draws through its style, which lays a plain text out otherwise than a text that needs
        // glyphs from another font: measure what the control itself would draw.
        QPalette white;
        white.setColor(QPalette::WindowText, Qt::white);
        if (style)
            style->drawItemText(&p, QRect(QPoint(Margin, Margin), box), flags | Qt::TextDontClip, white, true, text,
                                QPalette::WindowText);
        else
            platform::drawTextWithFallback(p, QRect(QPoint(Margin, Margin), box), flags | Qt::TextDontClip, text);
    }
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qRed(row[x]) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // Device pixels back to logical ones, rounded outwards.
    return QRect(QPoint(left / scale - Margin, top / scale - Margin), QPoint(right / scale - Margin, bottom / scale - Margin));
}

QString describe(const QRect& ink, const QRect& room)
{
    return QStringLiteral("ink over %1,%2 to %3,%4 where %5,%6 to %7,%8 is seen")
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.right())
        .arg(ink.bottom())
        .arg(room.left())
        .arg(room.top())
        .arg(room.right())
        .arg(room.bottom());
}

// What the window shows of a control: its rectangle cut by every parent up to the window, in the control's
// own coordinates.
QRect seenPart(const QWidget& w)
{
    QRect seen = w.rect();
    QPoint offset(0, 0);
    for (const QWidget* p = &w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        offset += p->pos();
        seen &= p->parentWidget()->rect().translated(-offset);
    }
    return seen;
}

int drawFlags(const QLabel& l)
{
    return int(l.alignment()) | (l.wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// What a sibling made later draws over a control, in the parent's coordinates: a text under it is hidden
// where they meet. A transparent label covers only with its own ink; a transparent frame without text
// covers nothing.
QRect cover(const QWidget& sibling, int scale)
{
    if (!sibling.isVisibleTo(sibling.parentWidget()))
        return {};
    if (const auto* l = qobject_cast<const QLabel*>(&sibling)) {
        if (l->autoFillBackground() || !l->pixmap().isNull())
            return l->geometry();
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return {};
        const QRect box = l->contentsRect();
        return inkOf(l->font(), box.size(), drawFlags(*l), l->text(), scale, l->style()).translated(box.topLeft() + l->pos());
    }
    if (qobject_cast<const QAbstractButton*>(&sibling) || qobject_cast<const QAbstractSlider*>(&sibling)
        || qobject_cast<const QAbstractItemView*>(&sibling) || qobject_cast<const QGroupBox*>(&sibling))
        return sibling.geometry();
    return {};
}

struct Misfits {
    int scale = 1;
    QStringList found;

    // A label's text: no ink outside its box or outside the window, and none under a control drawn over it.
    void label(const QString& where, const QLabel& l, const QString& text)
    {
        if (text.trimmed().isEmpty() || l.textFormat() == Qt::RichText)
            return;
        // A control outside its window (the debug strip below the play screen until it opens) shows nothing.
        const QRect seen = seenPart(l);
        if (seen.isEmpty())
            return;
        const QRect box = l.contentsRect();
        const QRect ink = inkOf(l.font(), box.size(), drawFlags(l), text, scale, l.style()).translated(box.topLeft());
        if (ink.isEmpty())
            return;
        // One pixel of antialiasing either side is no overflow.
        const QRect room = box.adjusted(-1, -1, 1, 1) & seen.adjusted(-1, -1, 1, 1);
        if (!room.contains(ink)) {
            found << QStringLiteral("%1 at %2x: \"%3\" leaves %4").arg(where).arg(scale).arg(text, describe(ink, room));
            return;
        }
        const QWidget* parent = l.parentWidget();
        if (!parent)
            return;
        const QRect inParent = ink.adjusted(1, 1, -1, -1).translated(l.pos());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(&l) + 1; i < siblings.size(); ++i) {
            const auto* w = qobject_cast<const QWidget*>(siblings[i]);
            if (w && !w->isWindow() && w->geometry().intersects(inParent) && cover(*w, scale).intersects(inParent))
                found << QStringLiteral("%1 at %2x: \"%3\" is partly under %4 at %5,%6")
                             .arg(where)
                             .arg(scale)
                             .arg(text, w->metaObject()->className())
                             .arg(w->x())
                             .arg(w->y());
        }
    }
    // A one-line text in a control that gives it room pixels: how far its ink reaches.
    void line(const QString& where, const QWidget& w, const QString& text, int room)
    {
        const QString shown = QString(text).remove(u'&');
        const QFontMetrics m(w.font());
        const QRect ink = inkOf(w.font(), QSize(m.horizontalAdvance(shown) + 16, m.height()),
                                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown, scale, w.style());
        if (ink.right() + 1 > room)
            found << QStringLiteral("%1 at %2x: \"%3\" needs %4 of %5 pixels").arg(where).arg(scale).arg(text).arg(ink.right() + 1).arg(room);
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

// Each language at each whole scale a player is likely to use.
using Setting = std::tuple<QString, int>;

class TextsFit : public ::testing::TestWithParam<Setting> {
protected:
    TextsFit() { misfits.scale = std::get<1>(GetParam()); }
    TestEnv env;
    InLanguage language{std::get<0>(GetParam())};
    Misfits misfits;
};

} // namespace

TEST_P(TextsFit, theTitleAndItsPanelsTheStageChoiceAndTheHelp)
{
    TitleWindow title;
    title.load();
    misfits.window(QStringLiteral("title"), title);
    ContinueDialog cont(&title);
    cont.load();
    misfits.window(QStringLiteral("continue"), cont);
    EditStageDialog editPlay(&title);
    editPlay.load();
    misfits.window(QStringLiteral("edit stage choice"), editPlay);
    HelpWindow help(&title);
    help.load();
    misfits.window(QStringLiteral("how to play"), help);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

TEST_P(TextsFit, theStoryTheEndingAndTheSequelNoticePageByPage)
{
    StoryWindow story;
    story.load();
    for (int page = 0; page < frontend::StoryPages; ++page)
        misfits.label(QStringLiteral("story page %1").arg(page), *story.textLabel(), frontend::storyText(page));
    EndingWindow ending;
    ending.load();
    misfits.window(QStringLiteral("ending"), ending);
    QString text;
    for (int page = 0; page <= frontend::EndingLastPage; ++page)
        if (frontend::endingText(page, text))
            misfits.label(QStringLiteral("ending page %1").arg(page), *ending.textLabel(), text);
    SequelNotice sequel;
    sequel.load();
    misfits.window(QStringLiteral("sequel"), sequel);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

TEST_P(TextsFit, thePlayScreenAndTheHallOfFame)
{
    game::PlayWindow play;
    misfits.window(QStringLiteral("play"), play);
    HallOfFame fame;
    fame.load();
    misfits.window(QStringLiteral("hall of fame"), fame);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// The bar over a watched recording at its narrowest moments: the longest speed, paused, and practice.
TEST_P(TextsFit, theBarOverAWatchedRecording)
{
    game::PlayWindow play;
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
    auto* w = new SettingsWindow(&opener);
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

// The tool line in every state it reaches: each tool, or the paste hint, with each note the tools give, and
// the refusal of every kind of bad block on the clipboard. Where a gesture would be long to stage, the
// line is written as the window writes it, stepping its font down.
TEST_P(TextsFit, theEditorItsToolLineAndItsHelp)
{
    editor::EditorWindow editorWindow;
    editorWindow.show();
    misfits.window(QStringLiteral("editor"), editorWindow);
    const auto toolLine = [](const QString& tool) { return QCoreApplication::translate("Editor", "ツール：%1").arg(tool); };
    const auto withNote = [](const QString& line, const QString& note) {
        return QCoreApplication::translate("Editor", "%1　%2").arg(line, note);
    };
    QStringList lines{editor::texts::Floating};
    for (const QString& note : {editor::texts::PasteSplits.text(), editor::texts::TurnTooLarge.text()})
        lines << withNote(editor::texts::Floating, note);
    // The line as the window writes it: every tool, refusing every kind of bad block pasted from the clipboard.
    const char* const badBlocks[] = {"not a block", "block 31 2\n", "block 2 2\n00\n00\n00\n", "block 2 2\n000\n00\n",
                                     "block 2 2\n0x\n00\n", "block 2 2\n00\n", "block 2 2\n05\n00\n"};
    for (const auto& [key, shift] : {std::pair{'B', 0}, {'S', 0}, {'F', 0}, {'L', 0}, {'R', 0}, {'R', 1}}) {
        editorWindow.keyDownCode(key, shift);
        for (const char* bad : badBlocks) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(bad));
            editorWindow.keyDownCode('V', 2);
            misfits.label(QStringLiteral("editor tool line"), *editorWindow.toolLabel, editorWindow.toolLabel->text());
        }
    }
    QStringList notes{editor::texts::FillOnTile.text(), editor::texts::NoRoomForTile.text(), editor::texts::TilesKeptWhole.text(),
                      editor::texts::SelectionGrown.text(), editor::texts::PasteSplits.text(), editor::texts::TurnTooLarge.text(),
                      editor::texts::NoSelection.text()};
    for (const char* bad : badBlocks) {
        const stagetext::BlockResult read = stagetext::parseBlock(QByteArray(bad));
        if (!read.ok())
            notes << editor::texts::notABlock(read.fault.japanese);
    }
    EXPECT_EQ(notes.size(), 7 + qsizetype(std::size(badBlocks))) << "every kind of bad block is refused";
    for (const QString& tool : {editor::texts::ToolBrush.text(), editor::texts::ToolSelect.text(), editor::texts::ToolFill.text(),
                                editor::texts::ToolLine.text(), editor::texts::ToolBox.text(), editor::texts::ToolHollowBox.text()}) {
        lines << toolLine(tool);
        for (const QString& note : notes)
            lines << withNote(toolLine(tool), note);
    }
    for (const QString& line : lines) {
        platform::setTextFitting(editorWindow.toolLabel, line, platform::makeFont(platform::font::PGothic, 9), 9);
        misfits.label(QStringLiteral("editor tool line"), *editorWindow.toolLabel, line);
    }
    misfits.label(QStringLiteral("editor unsaved"), *editorWindow.unsavedLabel, editor::texts::Unsaved);
    editor::EditorHelpWindow help;
    misfits.window(QStringLiteral("editor help"), help);
    EXPECT_TRUE(misfits.found.isEmpty()) << misfits.report();
}

// Every language the game offers, Japanese included (a new translation is measured the day it is added), at
// 1x to 3x.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit,
                         ::testing::Combine(::testing::ValuesIn(platform::languages()), ::testing::Values(1, 2, 3)),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return std::get<0>(info.param).toStdString() + "_" + std::to_string(std::get<1>(info.param)) + "x";
                         });
