// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmhowtoplay.h"

#include "windowkit.h"

#include "platform/ui.h"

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
} // namespace

FrmHowtoplay::FrmHowtoplay(QWidget* title)
    : QWidget(title)
{
    setObjectName(QStringLiteral("FrmHowtoplay"));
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
    makeLabel(this,
              //: How to play: three lines of 409 pixels at 9 points.
              QCoreApplication::translate("HowToPlay", "　テンキーまたはカーソルキーで主人公を操作します。スペースキーを一回押すと、人魂を出すことが"
                             "できます。人魂はクロネムと同じ方向に、クロネムより早く移動します。"),
              QRect(8, 32, 409, 49), f, Yellow, QColor(), Qt::AlignLeft, true);
    makeLabel(this,
              //: How to play: two lines of 409 pixels.
              QCoreApplication::translate("HowToPlay", "　墓から煙がのぼった後、敵が出現します。スペースキーで人魂を爆発させて全員を倒して下さい。"),
              QRect(8, 80, 409, 33), f, Yellow, QColor(), Qt::AlignLeft, true);
    makeLabel(this,
              QCoreApplication::translate("HowToPlay", "　たまにアイテムが出現することがあります。これらは人魂の爆発力を大きくしてくれます。なかにはい"
                             "きなり最大の力を与えてくれるアイテムもあるらしい・・・"),
              QRect(8, 112, 409, MinClientHeight - 112), f, Yellow, QColor(), Qt::AlignLeft, true);
}

void FrmHowtoplay::load()
{
    if (const QWidget* title = parentWidget()) {
        const QRect t = title->frameGeometry();
        const int w = width() + platform::FrameWidth, h = height() + platform::ToolFrameHeight;
        move(t.left() + t.width() / 2 - w / 2, t.top() + t.height() / 2 - h / 2);
        platform::keepOnScreen(this, title);
    }
}

void FrmHowtoplay::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}

void FrmHowtoplay::keyPressEvent(QKeyEvent*)
{
    close();
}
