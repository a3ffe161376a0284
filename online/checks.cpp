// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "editor/overviewdraw.h"
#include "game/playsession.h"
#include "platform/core/dialogs.h"
#include "platform/media/silent.h"
#include "platform/media/sound.h"
#include "platform/core/timer.h"
#include "replay/player.h"
#include "stagefiles/packtransfer.h"

#include <QCoreApplication>
#include <QPainter>

namespace online {

namespace {

// Dialogs and sound as they were, once a check that needs neither is done.
class QuietWhileChecking {
public:
    // Saves the dialogs and sound in use, then points both at the Silent member, so a replayed
    // game can neither open a dialog nor play a sound while it is checked.
    QuietWhileChecking()
        : dialogs_(&platform::dialogs())
        , sound_(&platform::sound())
    {
        platform::setDialogs(&silent_);
        platform::setSound(&silent_);
    }
    // Puts the saved pair back, also when the block holding this object is left by an exception.
    ~QuietWhileChecking()
    {
        platform::setDialogs(dialogs_);
        platform::setSound(sound_);
    }

private:
    // Declared first, so it is destroyed last, after the destructor body has already put the saved
    // dialogs and sound back.
    platform::Silent silent_;
    platform::Dialogs* dialogs_;
    platform::Sound* sound_;
};

} // namespace

CheckedRecording checkRecording(const QByteArray& bytes)
{
    CheckedRecording out;
    // Each failure below fills problem and returns with replay empty; replay is set only once
    // reading, the ranking test and the replay all pass.
    const replay::ReadResult read = replay::readReplay(bytes);
    if (!read.replay) {
        //: %1 is the reader's own description of the fault.
        out.problem = QCoreApplication::translate("Online", "届いたリプレイが読めません。\n%1").arg(read.error);
        return out;
    }
    // A recording with no ending, or one made in practice, cannot stand for a ranked run.
    if (!read.replay->ending || read.replay->practice) {
        out.problem = QCoreApplication::translate("Online", "届いたリプレイは、ランキングのリプレイではありません。");
        return out;
    }
    replay::Outcome o;
    {
        QuietWhileChecking quiet;
        // A clock of its own, unless one runs already (a test's): one clock at a time.
        std::optional<platform::VirtualClock> own;
        // The optional clock is declared before the play and the player, so it outlives both; a
        // clock that is already current is used as it is.
        if (!platform::VirtualClock::current())
            own.emplace();
        if (own)
            own->setEventsBetweenSteps(false); // a session alone posts no events
        game::BlindPlay play;
        replay::Player player(play.session, *platform::VirtualClock::current(), *read.replay, replay::Player::Pace::Full);
        o = player.run();
    }
    if (!o.matches) {
        out.problem = QCoreApplication::translate("Online", "届いたリプレイは、このゲームで遊び直すと食い違います。\n%1").arg(o.problem);
        return out;
    }
    out.replay = read.replay;
    return out;
}

CheckedPack checkPack(const QByteArray& bytes)
{
    CheckedPack out;
    const stagetext::PackResult read = stagetext::parsePack(bytes);
    QList<stagetext::Fault> faults = read.faults;
    // When the text parses, the import's faults take the place of the parser's list rather than
    // adding to it.
    if (read.ok())
        faults = stagetext::importFaults(read.pack);
    if (read.ok() && read.pack.stages.isEmpty())
        faults << stagetext::Fault{0, QString(), QCoreApplication::translate("Online", "ステージがひとつもありません。")};
    if (!faults.isEmpty()) {
        QStringList lines;
        for (const stagetext::Fault& f : faults.mid(0, 5))
            lines << (f.line > 0 ? QCoreApplication::translate("Online", "%1 行目：%2").arg(f.line).arg(f.japanese) : f.japanese);
        if (faults.size() > 5)
            lines << QCoreApplication::translate("Online", "ほか %1 件").arg(faults.size() - 5);
        out.problem = QCoreApplication::translate("Online", "届いたパックは入れられません。\n%1").arg(lines.join(u'\n'));
        return out;
    }
    out.pack = read.pack;
    return out;
}

QImage packOverview(const stagetext::StagePack& pack)
{
    // Twice the overview window's size, hard pixels: a cell is a 4 × 4 block, easy to read at a glance.
    constexpr int Columns = 5, Gap = 8, Caption = 14, Zoom = 2;
    constexpr int W = editor::ThumbWidth * Zoom, H = editor::ThumbHeight * Zoom;
    const int n = int(pack.stages.size());
    // At least one row, so an empty pack still yields a black image of one row. With 12 stages
    // rows is (12 + 4) / 5 = 3, and stage index 6 sits in column 1 of row 1.
    const int rows = std::max(1, (n + Columns - 1) / Columns);
    QImage image(Columns * (W + Gap), rows * (H + Caption + Gap), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QColor(192, 192, 192));
    QFont f = painter.font();
    f.setPixelSize(11);
    painter.setFont(f);
    for (int i = 0; i < n; ++i) {
        // Each thumbnail is drawn at its own size, then scaled by Zoom when drawImage fits it into
        // the W × H rectangle.
        platform::Surface thumb(editor::ThumbWidth, editor::ThumbHeight);
        editor::drawThumbnail(thumb, pack.stages[i].map, QPoint(0, 0));
        const QPoint at((i % Columns) * (W + Gap), (i / Columns) * (H + Caption + Gap));
        painter.drawImage(QRect(at, QSize(W, H)), thumb.image());
        // The caption is the stage's slot number in the pack, not its place in the list.
        painter.drawText(QRect(at.x(), at.y() + H, W, Caption), Qt::AlignCenter, QString::number(pack.stages[i].stage));
    }
    return image;
}

} // namespace online
