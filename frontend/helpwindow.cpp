// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpwindow.h"

#include "windowkit.h"

#include "platform/media/bindings.h"
#include "platform/desktop/ui.h"

#include <QLabel>
#include <algorithm>
#include <QCoreApplication>

using namespace frontend;

namespace {
// The last paragraph wraps to three lines and would be cut by the classic outer height.
constexpr int MinClientHeight = 162;
// The paragraphs are 409 pixels wide at x = 8: the classic client width, 416, cut their last column of
// text. The window keeps the same margin on the right as on the left.
constexpr int MinClientWidth = 8 + 409 + 8;

using platform::Action;
using platform::PhysicalKey;

// The page's words for the moves hold while every arrow and number pad key still moves as it did.
bool usualMoveKeys()
{
    const platform::KeyBindings& b = platform::activeBindings();
    const platform::KeyBindings usual = platform::KeyBindings::defaults();
    for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right})
        for (const PhysicalKey& k : usual.of(a))
            if (!k.isNull() && b.actionOf(k) != int(a))
                return false;
    return true;
}

bool usualFireKey()
{
    const PhysicalKey space{Qt::Key_Space};
    return platform::hintKey(Action::Fire, space) == space;
}

QString moveKeysText(bool usual)
{
    if (usual)
        return QCoreApplication::translate("HowToPlay", "テンキーまたはカーソルキー");
    const PhysicalKey none;
    //: The player's keys for up, down, left and right.
    return QCoreApplication::translate("HowToPlay", "「%1」「%2」「%3」「%4」キー")
        .arg(platform::keyLabel(platform::hintKey(Action::Up, none)), platform::keyLabel(platform::hintKey(Action::Down, none)),
             platform::keyLabel(platform::hintKey(Action::Left, none)),
             platform::keyLabel(platform::hintKey(Action::Right, none)));
}

QString fireKeyText(bool usual)
{
    if (usual)
        return QCoreApplication::translate("HowToPlay", "スペースキー");
    //: The key the player fires with.
    return QCoreApplication::translate("HowToPlay", "「%1」キー").arg(platform::keyLabel(platform::hintKey(Action::Fire, {})));
}
} // namespace

HelpWindow::HelpWindow(QWidget* title)
    : QWidget(title)
{
    setObjectName(QStringLiteral("HelpWindow"));
    makeToolWindow(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QCoreApplication::translate("HowToPlay", "HOW TO PLAY"));
    setOuterTwipsAtLeast(this, 6330, 2220, true, MinClientHeight);
    setFixedWidth(std::max(width(), MinClientWidth));
    setBlackBackground(this);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);

    using platform::makeLabel;
    const QFont f = platform::makeFont(platform::font::PGothic, 9);
    makeLabel(this, QCoreApplication::translate("HowToPlay", "ruzoクロネム プレイ方法"), QRect(8, 8, 361, 17), f, Red, QColor(), Qt::AlignHCenter);
    const bool usualMoves = usualMoveKeys(), usualFire = usualFireKey();
    makeLabel(this,
              usualMoves && usualFire
                  //: How to play: three lines of 409 pixels at 9 points.
                  ? QCoreApplication::translate("HowToPlay", "　テンキーまたはカーソルキーで主人公を操作します。スペースキーを一回押すと、人魂を出すことが"
                                                "できます。人魂はクロネムと同じ方向に、クロネムより早く移動します。")
                  //: The same paragraph with the player's keys: %1 the keys that move, %2 the key that fires.
                  : QCoreApplication::translate("HowToPlay", "　%1で主人公を操作します。%2を一回押すと、人魂を出すことが"
                                                "できます。人魂はクロネムと同じ方向に、クロネムより早く移動します。")
                        .arg(moveKeysText(usualMoves), fireKeyText(usualFire)),
              QRect(8, 32, 409, 49), f, Yellow, QColor(), Qt::AlignLeft, true)
        ->setObjectName(QStringLiteral("KeysParagraph"));
    makeLabel(this,
              usualFire
                  //: How to play: two lines of 409 pixels.
                  ? QCoreApplication::translate("HowToPlay", "　墓から煙がのぼった後、敵が出現します。スペースキーで人魂を爆発させて全員を倒して下さい。")
                  //: The same with the key the player fires with, %1.
                  : QCoreApplication::translate("HowToPlay", "　墓から煙がのぼった後、敵が出現します。%1で人魂を爆発させて全員を倒して下さい。")
                        .arg(fireKeyText(false)),
              QRect(8, 80, 409, 33), f, Yellow, QColor(), Qt::AlignLeft, true)
        ->setObjectName(QStringLiteral("BurstParagraph"));
    makeLabel(this,
              QCoreApplication::translate("HowToPlay", "　たまにアイテムが出現することがあります。これらは人魂の爆発力を大きくしてくれます。なかにはい"
                             "きなり最大の力を与えてくれるアイテムもあるらしい・・・"),
              QRect(8, 112, 409, MinClientHeight - 112), f, Yellow, QColor(), Qt::AlignLeft, true);
}

void HelpWindow::load()
{
    if (const QWidget* title = parentWidget()) {
        const QRect t = title->frameGeometry();
        const int w = width() + platform::FrameWidth, h = height() + platform::ToolFrameHeight;
        move(t.left() + t.width() / 2 - w / 2, t.top() + t.height() / 2 - h / 2);
        platform::keepOnScreen(this, title);
    }
}

void HelpWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent*)
{
    close();
}
