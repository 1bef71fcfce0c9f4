#pragma once
// The games' words: what the windows write and a screen reader says of a
// card, a hand, a grade, a message and the bonus panel, from the
// catalogue of texts in the language of the run.

#include "games/GameMessage.h"
#include "rules/BonusScoring.h"
#include "rules/Card.h"
#include "rules/HandKind.h"
#include "texts/CatalogueText.h"

#include <string>

// The suits as the face pictures draw them: 1 スペード, 2 ハート, 3 ダイヤ,
// 4 クラブ (1 and 4 black, 2 and 3 red); empty for any other number.
std::string SuitName(int suit);
// The rank as the card's corner writes it: A, 2 to 10, J, Q or K.
std::string RankName(const Card& card);
// A card as a player says it: "ハートのK" ("King of hearts").
std::string CardName(const Card& card);

const CatalogueText& HandName(HandKind kind);
// The names of the hands a 21 brought, as the bonus panel writes them: one
// after the other (in Japanese without a separator), a Royal Short Straight
// or a Four Card in place of those found before it (HandsNamed).
std::string HandNamesText(const HandList& found);
// The same hands as a screen reader says them: each by a name the ear tells
// apart from the others (the colour flush as カラーフラッシュ), separated
// by "、".
std::string HandNamesSpokenText(const HandList& found);
// The grade of a bonus: "メンガン" to "役メン"; empty below 5 han.
std::string GradeName(BonusGrade grade);

// The text of a message box a game shows, and what a screen reader says of
// it: the same words, but the bust's 21 in one kind of digit.
std::string GameMessageText(const GameMessage& message);
std::string GameMessageSpokenText(const GameMessage& message);

// The texts of the bonus panel's labels for a 21.
struct BonusPanelTexts {
    std::string handNames;   // lblBonusName: the hands, or 役なし
    std::string han;         // lblBonus
    std::string levelName;   // lblBonusLevel
    std::string bonusPoints; // lblBonusPoint
    std::string cardCount;   // lblGetCount
    std::string cardPoints;  // lblGetPoint
    std::string total;       // lblTotal

    bool operator==(const BonusPanelTexts&) const = default;
};
BonusPanelTexts BonusPanelTextsFor(const TwentyOneScore& score);

// The panel's text as a screen reader reads it: the labels' texts in the
// order the eye reads them, a space between the labels of a row (an empty
// one left out) and a line end between the rows, as in
// "ブラックジャックフラッシュ\n5 役 メンガン 80 点\n2 枚 枚数ボーナス 10 点\n合計 90 点".
std::string BonusPanelSpokenText(const BonusPanelTexts& texts);
// What a screen reader says of a 21's panel: the panel's text with the hands
// said one by one (HandNamesSpokenText).
std::string BonusPanelSpokenText(const TwentyOneScore& score);
