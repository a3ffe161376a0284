// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagetexts.h"

#include <QCoreApplication>

namespace frontend {

QString storyText(int page)
{
    // The array is sized by StoryPages, so its entries and that constant must change together.
    // QT_TRANSLATE_NOOP only marks the strings for extraction under the "Story" context. They are
    // translated later, when a page is asked for.
    static const char* const lines[StoryPages] = {
        //: The story: one page a line, in the brush font on a 585-pixel page; the tale of the yokai detective Yuranuki and his daughter Kuronemu.
        QT_TRANSLATE_NOOP("Story", " Ｐ県Ｐ村、１９ＸＸ年。"),
        QT_TRANSLATE_NOOP("Story", "この村は、数日前突如として現れた妖怪の脅威に晒されている。"),
        QT_TRANSLATE_NOOP("Story", "妖怪達は人間をさらい、指導者に捧げているという。"),
        QT_TRANSLATE_NOOP("Story", "追いつめられた村人は最後の望みを託し、ある探偵を訪れた。"),
        QT_TRANSLATE_NOOP("Story", "その名も「探偵ゆらぬき」。"),
        QT_TRANSLATE_NOOP("Story", "彼はたった一人で、膨大な数の妖怪達に立ち向かった。"),
        QT_TRANSLATE_NOOP("Story", "そして全ての妖怪を、己の存在と引き替えに、打破したのである。"),
        QT_TRANSLATE_NOOP("Story", "彼は行方不明となり、村には平和が戻った・・・"),
        QT_TRANSLATE_NOOP("Story", "だが２年後、再び力を蓄えた邪悪な者達が村を脅かし始めた。"),
        QT_TRANSLATE_NOOP("Story", "宿命を負った「ゆらぬき」の娘が、今復讐の戦いに出陣する。"),
        QT_TRANSLATE_NOOP("Story", "「ruzoクロネム」"),
        "",
    };
    // A page below 0 or at StoryPages and above gives an empty string instead of reading outside
    // the array. The lookup happens at call time, so a page shows in whatever language is loaded
    // then.
    return page >= 0 && page < StoryPages ? QCoreApplication::translate("Story", lines[page]) : QString();
}

bool endingText(int page, QString& text)
{
    // A page with no case, such as 0, 9 or anything above 15, returns false so the caller keeps
    // the text already on screen. Page 8 returns true with empty text, which blanks the label
    // before the credits.
    switch (page) {
    //: The ending: pages of one or two lines across the ending picture; Enma is the king of hell, the last yokai.
    case 1:
        text = QCoreApplication::translate("Ending", "　永遠とも感じられる程の時間が過ぎ、戦いが終わった・・・\n街には再び平和が訪れた。");
        return true;
    case 2:
        text = QCoreApplication::translate("Ending", "　妖界の領域を逸脱して全てを脅かした閻魔を撃破したクロネム。\n"
                              "愛するゆらぬきとの再会が、あのような形になるとは誰が予想しただろうか。");
        return true;
    case 3:
        text = QCoreApplication::translate("Ending", "　愛する父ゆらぬきは、もうこの世にはいなかった。\n"
                              "ゆらぬきは、邪悪なる閻魔の手によって既に命を絶たれていたのである。");
        return true;
    case 4: text = QCoreApplication::translate("Ending", "クロネム「この世を去ったゆらぬきの冥福を祈る・・・しかし」"); return true;
    case 5: text = QCoreApplication::translate("Ending", "クロネム「たとえ肉体が朽ちても、その魂は永遠に消え去ることはない。」"); return true;
    case 6: text = QCoreApplication::translate("Ending", "クロネム「記憶の中でゆらぬきの魂は永遠に生き続け、」"); return true;
    case 7: text = QCoreApplication::translate("Ending", "クロネム「私達を永遠に支え続けるだろう。」"); return true;
    case 8: text = QString(); return true;
    // The credit lines are literals, not translations, so they read the same in every language.
    case 10: text = QStringLiteral("Programmed by MORVALE"); return true;
    case 11: text = QStringLiteral("Produced by Q9R"); return true;
    case 12: text = QStringLiteral("Thank you for playing."); return true;
    case 13: text = QStringLiteral("Thanx : yuranuki"); return true;
    case 14: text = QStringLiteral("The End"); return true;
    case 15: text = QCoreApplication::translate("Ending", "是非感想を作者に送って下さい!"); return true;
    default: return false;
    }
}

QString hintMessage()
{
    // The context must be "Sequel", the one the header's QT_TRANSLATE_NOOP uses. With any other
    // context the lookup finds nothing and the Japanese source comes back.
    return QCoreApplication::translate("Sequel", HintSource);
}

} // namespace frontend
