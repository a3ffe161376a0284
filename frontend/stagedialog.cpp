// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagedialog.h"

#include "stagechoice.h"
#include "windowkit.h"

#include "common/programvalues.h"
#include "platform/keys.h"
#include "platform/ui.h"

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
    makeLabel(this, layout.firstHint, QRect(layout.firstHintAt, QSize(width() - layout.firstHintAt.x(), 16)), hint,
              Green);
    //: Second line of the stage choice box, after the line that says how to pick with 4 and 6.
    makeLabel(this, QCoreApplication::translate("StageChoice", "スペースキーを押して下さい。"),
              QRect(layout.secondHintAt, QSize(width() - layout.secondHintAt.x(), 16)), hint, Green);
    Label1 = makeLabel(this, QString(), QRect(layout.numberAt, QSize(89, 41)), makeFont(gothic, 26.25, true, true),
                       Cyan, QColor(), Qt::AlignRight);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = makeLabel(this, QString(), QRect(layout.rangeAt, QSize(width() - layout.rangeAt.x(), 30)),
                       makeFont(gothic, 20.25, true, true), Green);
    Label3->setObjectName(QStringLiteral("Label3"));
}

void StageDialog::load()
{
    ChosenStage = 0;
    shown_ = lowest();
    Label1->setText(QString::number(shown_) + QLatin1Char(' '));
    Label3->setText(rangeText());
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
        ChosenStage = shown_;
        close();
        return;
    }
    if (k.code == key::Esc) {
        close();
        return;
    }
    shown_ = stepStageChoice(shown_, k.code, lowest(), highest());
    Label1->setText(QString::number(shown_) + QLatin1Char(' '));
}

FrmGetNo::FrmGetNo(QWidget* title)
    : StageDialog(title, {QStringLiteral("Continue"), 3945, 1290,
                          QCoreApplication::translate("StageChoice", "　「４」、「６」でスタートステージを選んで"), {8, 8}, {48, 24}, {32, 47},
                          {120, 54}})
{
    setObjectName(QStringLiteral("FrmGetNo"));
}

int16_t FrmGetNo::highest() const
{
    return programValues().ContinueLimit;
}

QString FrmGetNo::rangeText() const
{
    return QLatin1Char('/') + QString::number(programValues().ContinueLimit);
}

FrmEditPlay::FrmEditPlay(QWidget* title)
    : StageDialog(title, {QCoreApplication::translate("StageChoice", "エディット面をプレイ"), 3975, 1365,
                          QCoreApplication::translate("StageChoice", "　「４」、「６」でプレイするステージを選んで"), {0, 8}, {40, 24}, {24, 47},
                          {112, 54}})
{
    setObjectName(QStringLiteral("FrmEditPlay"));
}
