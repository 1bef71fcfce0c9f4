/*
 * Builds the help text as a list of sections, each a heading and its paragraphs, with every string
 * taken from the text catalogue through Say. Plain paragraphs come from Text and list lines from
 * Item. HowToPlay appends the sections in reading order and splices in three generated lists whose
 * numbers come from the rules (HandHan, BonusLevelFor, CardCountBonus), so the help changes with
 * them. The key section pairs each window's name with its keys through KeyLine.
 */
#include "shell/HowToPlay.h"

#include "games/ComputerLevel.h"
#include "games/GameWords.h"
#include "rules/BonusScoring.h"
#include "rules/HandKind.h"
#include "texts/Catalogue.h"

#include <utility>

namespace {

// A plain paragraph from one catalogue text said without arguments.
HelpParagraph Text(const CatalogueText& text)
{
    return {Say(text), false};
}

// A list line from text already said; it is taken by value and moved into place.
HelpParagraph Item(std::string text)
{
    return {std::move(text), true};
}

// The hands in the order a player meets them: the hands of two, three,
// five and six cards, then the two that count on top of them.
std::vector<HelpParagraph> HandLines()
{
    // The array fixes the order and the descriptions only. Each line's han count is asked of
    // HandHan, so it cannot drift from the rules.
    const std::pair<HandKind, const CatalogueText&> hands[] = {
        {HandKind::Blackjack, Texts::HelpBlackjack},
        {HandKind::ThreeSeven, Texts::HelpThreeSevens},
        {HandKind::ShortStraight, Texts::HelpShortStraight},
        {HandKind::RoyalShortStraight, Texts::HelpRoyalShortStraight},
        {HandKind::FourCard, Texts::HelpFourCard},
        {HandKind::HighCard, Texts::HelpHighCard},
        {HandKind::LongStraight, Texts::HelpLongStraight},
        {HandKind::Flush, Texts::HelpFlush},
        {HandKind::ColourFlush, Texts::HelpColourFlush},
    };
    std::vector<HelpParagraph> lines;
    // Each line fills HelpHandLine with the hand's name, its han and its description, in that
    // order.
    for (const auto& [kind, what] : hands)
        lines.push_back(Item(Say(Texts::HelpHandLine, {Say(HandName(kind)), std::to_string(HandHan(kind)), Say(what)})));
    return lines;
}

// One line per bonus from 1 han up; han with the same bonus share a line.
std::vector<HelpParagraph> BonusLines()
{
    // The bonus list stops at this han.
    constexpr int kMostHan = 10;
    std::vector<HelpParagraph> lines;
    // The loop header does not advance han; the body moves it to one past the end of the run it
    // just printed.
    for (int han = 1; han <= kMostHan;) {
        const BonusLevel level = BonusLevelFor(han);
        int last = han;
        // Stretches the run while the next han gives an equal level. For example, if han 3 to 5
        // share a level, han 3 ends with last 5, the line names the range 3 to 5, and han jumps to
        // 6.
        while (last < kMostHan && BonusLevelFor(last + 1) == level)
            ++last;
        // A run of one han is shown as the bare number, not as a range.
        const std::string hans = last == han
            ? std::to_string(han)
            : Say(Texts::HelpHanRange, {std::to_string(han), std::to_string(last)});
        const std::string points = std::to_string(level.points);
        // A level with no grade leaves the grade out of the line.
        lines.push_back(Item(level.grade == BonusGrade::None
                ? Say(Texts::HelpBonusLine, {hans, points})
                : Say(Texts::HelpBonusGradeLine, {hans, points, GradeName(level.grade)})));
        han = last + 1;
    }
    return lines;
}

// The card bonus of a 21 of 2 to 11 cards (eleven cards are the most a 21
// can take: four Aces, four 2s and three 3s).
std::vector<HelpParagraph> CardCountLines()
{
    std::vector<HelpParagraph> lines;
    // One line per card count from 2 to 11, each with the bonus CardCountBonus gives.
    for (int cards = 2; cards <= 11; ++cards)
        lines.push_back(Item(Say(Texts::HelpCardCountLine, {std::to_string(cards), std::to_string(CardCountBonus(cards))})));
    return lines;
}

// One list line naming a window and the keys it takes.
HelpParagraph KeyLine(const CatalogueText& window, const CatalogueText& keys)
{
    return Item(Say(Texts::HelpKeyLine, {Say(window), Say(keys)}));
}

} // namespace

// A fresh list is built on each call.
std::vector<HelpSection> HowToPlay()
{
    std::vector<HelpSection> sections;
    sections.push_back({Say(Texts::HelpSeatingHeading),
        {Text(Texts::HelpSeating), Text(Texts::HelpSeatingPage), Text(Texts::HelpSeatingRegister),
            Text(Texts::HelpSeatingSelect)}});
    sections.push_back({Say(Texts::HelpCardValuesHeading), {Text(Texts::HelpCardValues), Text(Texts::HelpAceRecount)}});
    sections.push_back({Say(Texts::HelpTurnHeading), {Text(Texts::HelpTurn)}});
    sections.push_back({Say(Texts::HelpTwentyOneHeading), {Text(Texts::HelpTwentyOne)}});
    sections.push_back({Say(Texts::HelpBustHeading), {Text(Texts::HelpBust)}});
    sections.push_back({Say(Texts::HelpStopHeading),
        {Text(Texts::HelpStop), Item(Say(Texts::HelpStopHigh)), Item(Say(Texts::HelpStopLow)),
            Text(Texts::HelpStopAtOnce)}});

    HelpSection hands{Say(Texts::HelpHandsHeading), {Text(Texts::HelpHands)}};
    // HandLines returns a temporary vector. Its lines are moved in between the opening paragraph
    // and the note.
    for (HelpParagraph& line : HandLines())
        hands.paragraphs.push_back(std::move(line));
    hands.paragraphs.push_back(Text(Texts::HelpHandsNote));
    sections.push_back(std::move(hands));

    HelpSection bonus{Say(Texts::HelpBonusHeading), {Text(Texts::HelpBonus)}};
    for (HelpParagraph& line : BonusLines())
        bonus.paragraphs.push_back(std::move(line));
    sections.push_back(std::move(bonus));

    HelpSection cardCount{Say(Texts::HelpCardCountHeading), {Text(Texts::HelpCardCount)}};
    for (HelpParagraph& line : CardCountLines())
        cardCount.paragraphs.push_back(std::move(line));
    // The panel paragraph closes the card-count section, after the generated lines.
    cardCount.paragraphs.push_back(Text(Texts::HelpPanel));
    sections.push_back(std::move(cardCount));

    sections.push_back({Say(Texts::HelpEndHeading), {Text(Texts::HelpLastCard), Text(Texts::HelpWinner)}});
    sections.push_back({Say(Texts::HelpStatisticsHeading),
        {Text(Texts::HelpStatistics), Item(Say(Texts::HelpStatisticsGames)), Item(Say(Texts::HelpStatisticsHighScore)),
            Item(Say(Texts::HelpStatisticsAverage)), Item(Say(Texts::HelpStatisticsHands)),
            Text(Texts::HelpStatisticsViewer)}});
    // The computer's levels by their names at the table.
    const std::string weak = Say(ComputerName(ComputerLevel::Weak));
    // The three names are said once and passed to both paragraphs, so both speak of the same
    // names.
    const std::string normal = Say(ComputerName(ComputerLevel::Normal));
    const std::string strong = Say(ComputerName(ComputerLevel::Strong));
    // These two paragraphs are built in place as plain (non-list) paragraphs because they take
    // arguments, which Text does not pass.
    sections.push_back({Say(Texts::HelpComputerHeading),
        {{Say(Texts::HelpComputer, {weak, normal, strong}), false},
            {Say(Texts::HelpComputerLevels, {weak, normal, strong}), false}, Text(Texts::HelpComputerTurn)}});
    sections.push_back({Say(Texts::HelpSavedGameHeading), {Text(Texts::HelpSavedGame)}});
    // One key line per window, after the opening paragraph.
    sections.push_back({Say(Texts::HelpKeysHeading),
        {Text(Texts::HelpKeys), KeyLine(Texts::HelpTitleWindow, Texts::HelpTitleKeys),
            KeyLine(Texts::HelpMenuWindow, Texts::HelpMenuKeys),
            KeyLine(Texts::SelectionCaption, Texts::HelpSelectionKeys),
            KeyLine(Texts::RegistrationCaption, Texts::HelpRegistrationKeys),
            KeyLine(Texts::HelpGameWindow, Texts::HelpGameKeys), KeyLine(Texts::HelpBonusWindow, Texts::HelpBonusKeys),
            KeyLine(Texts::RecordCaption, Texts::HelpRecordKeys), KeyLine(Texts::ChooserCaption, Texts::HelpChooserKeys),
            KeyLine(Texts::HelpMessageWindow, Texts::HelpMessageKeys), KeyLine(Texts::StaffCaption, Texts::HelpStaffKeys),
            KeyLine(Texts::HelpCaption, Texts::HelpHelpKeys)}});
    return sections;
}
