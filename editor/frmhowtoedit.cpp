// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmhowtoedit.h"

#include "platform/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>

namespace editor {

namespace {

// One help label: its pixel position, its text, its colour, and whether it uses the fixed-pitch
// font.
struct HelpLine {
    int y, x;
    const char* text; // translated as "EditorHelp"
    QRgb colour;
    bool fixedPitch;
};

// Alpha is left at zero. QColor::fromRgb ignores alpha, so these still come out opaque.
constexpr QRgb green = 0x00ff00, red = 0xff0000, yellow = 0xffff00;

// The tile lines are fixed-pitch so the names line up.
const HelpLine lines[] = {
    {32, 0, QT_TRANSLATE_NOOP("EditorHelp", "　ステージを完成させるには、以下のことをやる必要があります。"), red, false},
    {48, 8, QT_TRANSLATE_NOOP("EditorHelp", "　１，マップ画面にタイルを置いて、マップをつくる。"), yellow, false},
    {64, 8, QT_TRANSLATE_NOOP("EditorHelp", "　２，どんな敵が何匹でるかを右下のゲージで決める。"), yellow, false},
    {80, 8, QT_TRANSLATE_NOOP("EditorHelp", "　３，主人公クロネムのスタート位置を決める。（その場所で右ｸﾘｯｸ）"), yellow, false},
    {104, 0, QT_TRANSLATE_NOOP("EditorHelp", "　タイルの説明をします。"), red, false},
    //: Tile lines in a fixed-pitch font: keep the names padded to one width so the dots line up.
    {120, 8, QT_TRANSLATE_NOOP("EditorHelp", "　空白　・・・　なにもない、空き地をつくる。"), yellow, true},
    {136, 8, QT_TRANSLATE_NOOP("EditorHelp", "　 草 　・・・　誰も通れません。"), yellow, true},
    {152, 8, QT_TRANSLATE_NOOP("EditorHelp", "墓標など・・・　墓標や石を置きます。誰も通れません。"), yellow, true},
    {168, 8, QT_TRANSLATE_NOOP("EditorHelp", "ウソの墓・・・　ゲーム中は墓に見えますが、実際は敵はでません。"), yellow, true},
    {184, 8, QT_TRANSLATE_NOOP("EditorHelp", "隠し通路・・・　クロネムのみが通れます。"), yellow, true},
    {200, 8, QT_TRANSLATE_NOOP("EditorHelp", "ﾜｰﾌﾟｿﾞｰﾝ・・・　クロネムがワープするところ。敵は通れません。"), yellow, true},
    {216, 8, QT_TRANSLATE_NOOP("EditorHelp", "けもの路・・・　敵キャラのみが通れます。"), yellow, true},
    {232, 8, QT_TRANSLATE_NOOP("EditorHelp", "　 墓 　・・・　ここから敵が現れます。"), yellow, true},
    {256, 0, QT_TRANSLATE_NOOP("EditorHelp", "　その他の注意。"), red, false},
    {272, 16, QT_TRANSLATE_NOOP("EditorHelp", "１－２５面はオリジナルゲームですのでセーブできません。"), yellow, false},
    {288, 16, QT_TRANSLATE_NOOP("EditorHelp", "ワープゾーンは必ず２つ置いて下さい。３つ以上も駄目です。"), yellow, false},
    {304, 16, QT_TRANSLATE_NOOP("EditorHelp", "その他、ｴﾗｰがあるとセーブ時に表示されますので従って下さい。"), yellow, false},
};

} // namespace

// A fixed 463 x 329 window with a black background. A centred green title is followed by one label
// per help line, and an OK button closes the window.
FrmHowtoEdit::FrmHowtoEdit(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::translate("EditorHelp", "HOW TO EDIT"));
    setFixedSize(463, 329);
    const QFont normal = platform::makeFont(platform::font::PGothic, 9.75);
    const QFont fixed = platform::makeFont(platform::font::Gothic, 9);
    setFont(normal);
    // Without auto-fill, the black Window colour set on the palette would not be painted behind
    // the labels.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    platform::makeLabel(this, QCoreApplication::translate("EditorHelp", "ruzoクロネム　ステージエディタ　ヘルプ"), QRect(0, 8, width(), 16),
                        normal, QColor::fromRgb(green), QColor(), Qt::AlignHCenter);
    for (const HelpLine& l : lines) {
        // QT_TRANSLATE_NOOP only marks the text, so the translation is looked up here at run time
        // in the same context.
        const QString text = QCoreApplication::translate("EditorHelp", l.text);
        // Each label runs from its x to the right edge and is 16 pixels tall, one line per 16
        // pixels of y.
        platform::makeLabel(this, text, QRect(l.x, l.y, width() - l.x, 16), l.fixedPitch ? fixed : normal,
                            QColor::fromRgb(l.colour));
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(400, 288, 49, 33);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace editor
