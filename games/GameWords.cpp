/*
 * Turns cards, hands, grades, game messages and the bonus panel into the strings the windows show
 * and a screen reader says, taking every word from the text catalogue through Say. A message's
 * text is chosen by its kind and, for a stop, by the total. The panel's label texts come from
 * BonusPanelTextsFor, and the spoken panel lays them out in four rows. The spoken forms differ
 * from the written ones only in the bust message and in how the hands are named.
 */
#include "games/GameWords.h"

#include "texts/Catalogue.h"

#include <initializer_list>

// Any number other than 1 to 4 gives an empty string, so CardName then has no suit word.
std::string SuitName(int suit)
{
    switch (suit) {
    case 1: return Say(Texts::Spades);
    case 2: return Say(Texts::Hearts);
    case 3: return Say(Texts::Diamonds);
    case 4: return Say(Texts::Clubs);
    default: return {};
    }
}

// The rank letters are literal rather than catalogue texts, so they are the same in every
// language.
std::string RankName(const Card& card)
{
    // The number cards are told apart by their value, the others by their
    // face name.
    switch (card.faceName) {
    case FaceName::Ace: return "A";
    case FaceName::Jack: return "J";
    case FaceName::Queen: return "Q";
    case FaceName::King: return "K";
    case FaceName::None: break;
    }
    // A number card gives its value in decimal digits, e.g. value 7 gives "7".
    return std::to_string(card.value);
}

std::string CardName(const Card& card)
{
    // The Ace and the picture cards by the word for their rank.
    std::string rank;
    // Only the number cards fall back to RankName; the Ace and the picture cards take their
    // catalogue word.
    switch (card.faceName) {
    case FaceName::Ace: rank = Say(Texts::Ace); break;
    case FaceName::Jack: rank = Say(Texts::Jack); break;
    case FaceName::Queen: rank = Say(Texts::Queen); break;
    case FaceName::King: rank = Say(Texts::King); break;
    case FaceName::None: rank = RankName(card); break;
    }
    // The suit and the rank are passed as the CardName text's two arguments; where they stand in
    // the sentence is up to the catalogue text.
    return Say(Texts::CardName, {SuitName(card.suit), rank});
}

const CatalogueText& HandName(HandKind kind)
{
    switch (kind) {
    case HandKind::Blackjack: return Texts::Blackjack;
    case HandKind::ColourFlush: return Texts::ColourFlush;
    case HandKind::HighCard: return Texts::HighCard;
    case HandKind::ThreeSeven: return Texts::ThreeSeven;
    case HandKind::ShortStraight: return Texts::ShortStraight;
    case HandKind::RoyalShortStraight: return Texts::RoyalShortStraight;
    case HandKind::Flush: return Texts::Flush;
    case HandKind::FourCard: return Texts::FourCard;
    case HandKind::LongStraight: return Texts::LongStraight;
    }
    // Reached only for a value outside the enumeration, which then gets the Blackjack text.
    return Texts::Blackjack;
}

std::string HandNamesText(const HandList& found)
{
    std::string names;
    // Each further name is joined to the text built so far through HandNamesJoined, so three hands
    // A, B and C become Joined(Joined(A, B), C); which hands appear, and in what order, comes from
    // HandsNamed.
    for (HandKind kind : HandsNamed(found))
        names = names.empty() ? Say(HandName(kind)) : Say(Texts::HandNamesJoined, {names, Say(HandName(kind))});
    return names;
}

std::string HandNamesSpokenText(const HandList& found)
{
    std::string names;
    for (HandKind kind : HandsNamed(found)) {
        // The separator goes only between names, never before the first or after the last.
        if (!names.empty())
            names += Say(Texts::HandSeparator);
        // Of all the hands, only the colour flush has a spoken name that differs from its written
        // one.
        names += Say(kind == HandKind::ColourFlush ? Texts::ColourFlushSpoken : HandName(kind));
    }
    return names;
}

std::string GradeName(BonusGrade grade)
{
    switch (grade) {
    case BonusGrade::MenGan: return Say(Texts::MenGan);
    case BonusGrade::HaneMen: return Say(Texts::HaneMen);
    case BonusGrade::BaiMen: return Say(Texts::BaiMen);
    case BonusGrade::SanbaiMen: return Say(Texts::SanbaiMen);
    case BonusGrade::YakuMen: return Say(Texts::YakuMen);
    case BonusGrade::None: break;
    }
    // HandKind None, and any value outside the enumeration, give an empty grade name.
    return {};
}

std::string GameMessageText(const GameMessage& message)
{
    // The points text is built once for every kind, but only the two stop kinds use it.
    const std::string points = std::to_string(message.points);
    switch (message.kind) {
    case GameMessage::Kind::Bust: return Say(Texts::Bust);
    case GameMessage::Kind::TwentyOne: return Say(Texts::TwentyOne);
    case GameMessage::Kind::StopFifteenOrLess: return Say(Texts::StopFifteenOrLess, {points});
    case GameMessage::Kind::Stop:
        // Totals 16 to 19 each have their own text; any other total falls to the text for 20.
        switch (message.total) {
        case 16: return Say(Texts::StopSixteen, {points});
        case 17: return Say(Texts::StopSeventeen, {points});
        case 18: return Say(Texts::StopEighteen, {points});
        case 19: return Say(Texts::StopNineteen, {points});
        default: return Say(Texts::StopTwenty, {points});
        }
    case GameMessage::Kind::OnePlayerStopFifteenOrLess: return Say(Texts::OnePlayerStopFifteenOrLess);
    case GameMessage::Kind::LastCard: return Say(Texts::LastCard);
    // Seat 0 is player one; any other seat value names player two.
    case GameMessage::Kind::Winner: return Say(message.seat == 0 ? Texts::PlayerOneWins : Texts::PlayerTwoWins);
    case GameMessage::Kind::Draw: return Say(Texts::Draw);
    }
    return {};
}

std::string GameMessageSpokenText(const GameMessage& message)
{
    // The bust is the only message that a screen reader says differently.
    if (message.kind == GameMessage::Kind::Bust)
        return Say(Texts::BustSpoken);
    return GameMessageText(message);
}

BonusPanelTexts BonusPanelTextsFor(const TwentyOneScore& score)
{
    // A 21 without a bonus names the absence of hands where their names
    // would stand.
    return {score.level.points == 0 ? Say(Texts::NoHands) : HandNamesText(score.hands),
        std::to_string(score.han),
        GradeName(score.level.grade),
        std::to_string(score.level.points),
        std::to_string(score.cardCount),
        std::to_string(score.cardCountBonus),
        std::to_string(score.points())};
}

std::string BonusPanelSpokenText(const BonusPanelTexts& t)
{
    // Joins the row's non-empty labels with single spaces, so a missing grade name below 5 han
    // leaves no double space and no leading space.
    auto row = [](std::initializer_list<std::string> labels) {
        std::string line;
        for (const std::string& label : labels) {
            if (label.empty())
                continue;
            if (!line.empty())
                line += ' ';
            line += label;
        }
        return line;
    };
    // The rows as the panel lays them out: the hands; han, grade and bonus
    // points; the card count and its bonus; the total (合計 without the
    // ideographic space that sets it off on the panel).
    const std::string points = Say(Texts::PointsUnit);
    // Three line ends separate the four rows, and none follows the last row; the units are
    // catalogue words.
    return row({t.handNames}) + "\n" + row({t.han, Say(Texts::HanUnit), t.levelName, t.bonusPoints, points}) + "\n"
        + row({t.cardCount, Say(Texts::CardsUnit), Say(Texts::CardCountBonus), t.cardPoints, points}) + "\n"
        + row({Say(Texts::TotalSpoken), t.total, points});
}

std::string BonusPanelSpokenText(const TwentyOneScore& score)
{
    // The written texts come first; only when the bonus points are non-zero are the hand names
    // swapped for their spoken form, so a 21 without a bonus keeps the no-hands text.
    BonusPanelTexts texts = BonusPanelTextsFor(score);
    if (score.level.points != 0)
        texts.handNames = HandNamesSpokenText(score.hands);
    return BonusPanelSpokenText(texts);
}
