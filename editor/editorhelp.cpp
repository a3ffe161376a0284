// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorhelp.h"

#include "platform/desktop/ui.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QCoreApplication>

namespace editor {

namespace {

// One line of the tiles page, placed in window pixels (y is the top, x the left indent).
struct HelpLine {
    int y, x;
    const char* text; // translated as "EditorHelp"
    QRgb colour;
    bool fixedPitch;
};

// Plain 0xRRGGBB values with no alpha bits; QColor::fromRgb ignores alpha, so each colour draws
// opaque.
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

// Shared by the painted heading and shownTexts, so the text a check reads is the one drawn.
QString keysHeading()
{
    return QCoreApplication::translate("EditorHelp", "　ツールとキー");
}

// The second page: every tool and key. Key names stay as on the keyboard in every language.
struct KeyLine {
    // Kept as raw UTF-8 and never translated, since the key names stay as on the keyboard.
    const char* keys;
    const char* text; // translated as "EditorHelp"
};

// Seventeen rows, each 15 px high, starting at page y 20, so the last row ends at page y 275,
// inside the page's 303 px height.
const KeyLine keyLines[] = {
    {"B", QT_TRANSLATE_NOOP("EditorHelp", "ブラシ：クリックやドラッグでタイルを置く")},
    {"S", QT_TRANSLATE_NOOP("EditorHelp", "範囲選択：ドラッグで選ぶ。選んだ範囲はドラッグで動く")},
    {"F", QT_TRANSLATE_NOOP("EditorHelp", "塗りつぶし：同じタイルのつながりと中の２×２を塗る")},
    {"L", QT_TRANSLATE_NOOP("EditorHelp", "直線")},
    {"R / Shift+R", QT_TRANSLATE_NOOP("EditorHelp", "四角（塗り）／四角（枠）：中の２×２は置きかえる")},
    {"I / Ctrl+Click", QT_TRANSLATE_NOOP("EditorHelp", "スポイト：ポインタの下のタイルを選ぶ")},
    {"0-6, 9  ↑↓  ←→", QT_TRANSLATE_NOOP("EditorHelp", "タイルを番号で／順に、ツールを順に選ぶ（パッドでも）")},
    {"G", QT_TRANSLATE_NOOP("EditorHelp", "グリッドを表示する／消す")},
    {"Esc / Right click", QT_TRANSLATE_NOOP("EditorHelp", "ドラッグ中なら取り消す（何も変わりません）")},
    {"Right click", QT_TRANSLATE_NOOP("EditorHelp", "クロネムのスタート位置を決める")},
    {"Ctrl+Z / Ctrl+Y", QT_TRANSLATE_NOOP("EditorHelp", "元に戻す／やり直す（Ctrl+Shift+Z でも）")},
    {"Ctrl+A C X V, Del", QT_TRANSLATE_NOOP("EditorHelp", "全部選ぶ、コピー、切り取り、貼り付け、消す")},
    {"H / V / R", QT_TRANSLATE_NOOP("EditorHelp", "貼り付け中のブロックを左右反転／上下反転／回す")},
    {"T", QT_TRANSLATE_NOOP("EditorHelp", "コピーしたブロックをスタンプにする（Esc でおわる）")},
    {"F5 / F1", QT_TRANSLATE_NOOP("EditorHelp", "テストプレイ／このページ")},
    {"Ctrl+E / Ctrl+O", QT_TRANSLATE_NOOP("EditorHelp", "ステージをテキストに書き出す／読み込む")},
    {"Ctrl+Shift+E / O", QT_TRANSLATE_NOOP("EditorHelp", "ステージパックを書き出す／読み込む")},
};

// The key in the cursor's yellow, what it does in green, one line each.
class KeysPage : public QWidget {
public:
    // Only paints: clicks on it go to the window underneath, and the OK and page buttons stay
    // usable.
    explicit KeysPage(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The fonts are made once here rather than on every paint.
        heading_ = platform::makeFont(platform::font::PGothic, 9.75);
        small_ = platform::makeFont(platform::font::PGothic, 9);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(heading_);
        p.setPen(QColor::fromRgb(red));
        // The heading takes the band from y 2 to 18, above the first key row at 20.
        p.drawText(QRect(0, 2, width(), 16), Qt::AlignLeft | Qt::AlignVCenter, keysHeading());
        p.setFont(small_);
        int y = 20;
        for (const KeyLine& k : keyLines) {
            // Lines that reach the OK button's corner stop short of it.
            const int right = y + 26 + 15 > 288 ? 392 : width() - 4;
            p.setPen(QColor::fromRgb(yellow));
            // Keys take a 104 px column from x 8, and the description starts at 114.
            p.drawText(QRect(8, y, 104, 15), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(k.keys));
            p.setPen(QColor::fromRgb(green));
            p.drawText(QRect(114, y, right - 114, 15), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("EditorHelp", k.text));
            y += 15;
        }
    }

private:
    QFont heading_, small_;
};

} // namespace

EditorHelpWindow::EditorHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::translate("EditorHelp", "HOW TO EDIT"));
    // Every label and button below is placed at fixed pixel positions, so the size cannot change.
    setFixedSize(463, 329);
    const QFont normal = platform::makeFont(platform::font::PGothic, 9.75);
    const QFont fixed = platform::makeFont(platform::font::Gothic, 9);
    setFont(normal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    // The title is not added to tilePage_, so it shows on both pages.
    platform::makeLabel(this, QCoreApplication::translate("EditorHelp", "ruzoクロネム　ステージエディタ　ヘルプ"), QRect(0, 8, width(), 16),
                        normal, QColor::fromRgb(green), QColor(), Qt::AlignHCenter);
    for (const HelpLine& l : lines) {
        const QString text = QCoreApplication::translate("EditorHelp", l.text);
        // Each label runs from its indent to the right edge and is kept in tilePage_ so
        // showKeysPage can hide or show it as a group.
        tilePage_ << platform::makeLabel(this, text, QRect(l.x, l.y, width() - l.x, 16), l.fixedPitch ? fixed : normal,
                                         QColor::fromRgb(l.colour));
    }
    // The keys page: drawn by a page of its own over the tiles page, which it hides while shown.
    keys_ = new KeysPage(this);
    // Starts under the title and fills the rest of the window, covering the tile labels' area.
    keys_->setGeometry(0, 26, width(), height() - 26);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    // Its corner at (400, 288) is the one the keys page's rows stop short of.
    ok_->setGeometry(400, 288, 49, 33);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    page_ = new QPushButton(this);
    page_->setGeometry(396, 4, 63, 20);
    page_->setFont(platform::makeFont(platform::font::PGothic, 9));
    connect(page_, &QPushButton::clicked, this, [this] { showKeysPage(!keysShown_); });
    // Also gives the page button its first text; it has none until this call.
    showKeysPage(false);
}

void EditorHelpWindow::showKeysPage(bool keys)
{
    // Stored first, so the page button's toggle and shownTexts read the new page.
    keysShown_ = keys;
    for (QWidget* w : tilePage_)
        w->setVisible(!keys);
    keys_->setVisible(keys);
    //: The help window's page button: to the page of tools and keys, and back to the tiles.
    page_->setText(keys ? QCoreApplication::translate("EditorHelp", "◀ タイル") : QCoreApplication::translate("EditorHelp", "キー ▶"));
}

QStringList EditorHelpWindow::shownTexts() const
{
    QStringList out;
    if (!keysShown_) {
        for (QWidget* w : tilePage_)
            if (auto* l = qobject_cast<QLabel*>(w))
                out << l->text();
        return out;
    }
    out << keysHeading();
    for (const KeyLine& k : keyLines)
        out << QString::fromUtf8(k.keys) + QLatin1Char(' ') + QCoreApplication::translate("EditorHelp", k.text);
    return out;
}

} // namespace editor
