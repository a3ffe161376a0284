// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagedialog.h"

#include "stagechoice.h"
#include "windowkit.h"

#include "common/programvalues.h"
#include "platform/media/bindings.h"
#include "platform/media/keys.h"
#include "platform/desktop/ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>

using namespace frontend;

namespace {
// Tall enough for the stage number, which the classic outer height would cut in half.
constexpr int MinClientHeight = 94;
} // namespace

StageDialog::StageDialog(QWidget* title, const Layout& layout)
    : QWidget(title)
{
    makeToolWindow(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(layout.caption);
    setOuterTwipsAtLeast(this, layout.widthTwips, layout.heightTwips, true, MinClientHeight);
    setBlackBackground(this);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);

    using platform::makeFont;
    using platform::makeLabel;
    const QString gothic = platform::font::PGothic;
    const QFont hint = makeFont(gothic, 9, true);
    // The hints name the keys the player has: the usual text while 4, 6 and Space still do what it says.
    using platform::Action;
    const platform::PhysicalKey pad4{Qt::Key_4, true}, pad6{Qt::Key_6, true}, space{Qt::Key_Space};
    const platform::PhysicalKey left = platform::hintKey(Action::Left, pad4),
                                right = platform::hintKey(Action::Right, pad6),
                                confirm = platform::hintKey(Action::Fire, space);
    const QString first = left == pad4 && right == pad6
                              ? layout.firstHint
                              : layout.firstHintWithKeys.arg(platform::keyLabel(left), platform::keyLabel(right));
    QLabel* firstLabel = makeLabel(this, first, QRect(layout.firstHintAt, QSize(width() - layout.firstHintAt.x(), 16)),
                                   hint, Green);
    firstLabel->setObjectName(QStringLiteral("FirstHint"));
    const QString second = confirm == space
                               //: Second line of the stage choice box, after the line that says how to pick with 4 and 6.
                               ? QCoreApplication::translate("StageChoice", "スペースキーを押して下さい。")
                               //: The same with the key the player bound to fire, %1.
                               : QCoreApplication::translate("StageChoice", "「%1」キーを押して下さい。").arg(platform::keyLabel(confirm));
    QLabel* secondLabel = makeLabel(this, second, QRect(layout.secondHintAt, QSize(width() - layout.secondHintAt.x(), 16)),
                                    hint, Green);
    secondLabel->setObjectName(QStringLiteral("SecondHint"));
    number_ = makeLabel(this, QString(), QRect(layout.numberAt, QSize(89, 41)), makeFont(gothic, 26.25, true, true),
                       Cyan, QColor(), Qt::AlignRight);
    number_->setObjectName(QStringLiteral("stageNumber"));
    range_ = makeLabel(this, QString(), QRect(layout.rangeAt, QSize(width() - layout.rangeAt.x(), 30)),
                       makeFont(gothic, 20.25, true, true), Green);
    range_->setObjectName(QStringLiteral("stageRange"));
}

void StageDialog::load()
{
    chosenStage_ = 0;
    shown_ = lowest();
    number_->setText(QString::number(shown_) + QLatin1Char(' '));
    range_->setText(rangeText());
    if (const QWidget* title = parentWidget()) {
        // Centred over the title by outer sizes; this window's frame is not known before it is shown.
        const QRect t = title->frameGeometry();
        const int w = width() + platform::FrameWidth, h = height() + platform::ToolFrameHeight;
        move(t.left() + t.width() / 2 - w / 2, t.top() + t.height() / 2 - h / 2);
        platform::keepOnScreen(this, title);
    }
}

void StageDialog::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}

void StageDialog::keyPressEvent(QKeyEvent* e)
{
    namespace key = platform::key;
    const platform::KeyInput k = platform::keyDown(e);
    // The Space that chose the menu entry may still be held: only a fresh press confirms.
    if ((k.code == key::Space || k.code == key::Esc) && e->isAutoRepeat())
        return;
    if (k.code == key::Space) {
        chosenStage_ = shown_;
        close();
        return;
    }
    if (k.code == key::Esc) {
        close();
        return;
    }
    shown_ = stepStageChoice(shown_, k.code, lowest(), highest());
    number_->setText(QString::number(shown_) + QLatin1Char(' '));
}

ContinueDialog::ContinueDialog(QWidget* title)
    : StageDialog(title, {QStringLiteral("Continue"), 3945, 1290,
                          QCoreApplication::translate("StageChoice", "　「４」、「６」でスタートステージを選んで"),
                          //: The same as "「４」、「６」でスタートステージを選んで" with the player's keys %1 and %2.
                          QCoreApplication::translate("StageChoice", "　「%1」、「%2」でスタートステージを選んで"), {8, 8}, {48, 24}, {32, 47},
                          {120, 54}})
{
    setObjectName(QStringLiteral("ContinueDialog"));
}

int16_t ContinueDialog::highest() const
{
    return programValues().ContinueLimit;
}

QString ContinueDialog::rangeText() const
{
    return QLatin1Char('/') + QString::number(programValues().ContinueLimit);
}

EditStageDialog::EditStageDialog(QWidget* title)
    : StageDialog(title, {QCoreApplication::translate("StageChoice", "エディット面をプレイ"), 3975, 1365,
                          QCoreApplication::translate("StageChoice", "　「４」、「６」でプレイするステージを選んで"),
                          //: The same as "「４」、「６」でプレイするステージを選んで" with the player's keys %1 and %2.
                          QCoreApplication::translate("StageChoice", "　「%1」、「%2」でプレイするステージを選んで"), {0, 8}, {40, 24}, {24, 47},
                          {112, 54}})
{
    setObjectName(QStringLiteral("EditStageDialog"));
}
