/*
 * Holds the computer's side of the two-player game: a seeded generator, the memory of cards seen
 * with its forgetting, and each level's decision. Every decision starts from KnowledgeOf, which
 * splits the face-down cells into remembered and unremembered ones and lists the cards whose place
 * is unknown. TurnOnTable then asks the rules what a given card would do on the running turn, so
 * no level scores cards itself. see updates the memory after each turned card, and decide
 * dispatches by level, with the strong level's choice coming from StrongMove.
 */
#include "games/ComputerPlayer.h"

#include "games/ExpectedPoints.h"
#include "rules/Deck.h"
#include "rules/TurnRules.h"

#include <algorithm>

std::uint64_t ComputerRandom::next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double ComputerRandom::uniform()
{
    // The top 53 bits of a draw, scaled by 2^-53, give an evenly spaced value in [0, 1) that a
    // double holds exactly.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int ComputerRandom::below(int count)
{
    // The min keeps the result at count - 1 should the product round up to count; count must be
    // positive.
    return std::min(count - 1, static_cast<int>(uniform() * count));
}

int ComputerMemory::remembered() const
{
    // Slot 0 is skipped: positions run from 1 to 52.
    return static_cast<int>(std::count_if(seenAt.begin() + 1, seenAt.end(), [](std::uint32_t at) { return at != 0; }));
}

MemoryTraits MemoryTraitsOf(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Weak: return {0.5, 4};
    case ComputerLevel::Normal: return {0.85, 16};
    case ComputerLevel::Strong: return {1.0, 52};
    }
    return {};
}

const Card& DeckCard(int imageNumber)
{
    // Built once, on first call; the number is clamped to 1 to 52 before the lookup.
    static const Deck deck = BuildDeck();
    return deck.at(static_cast<std::size_t>(std::clamp(imageNumber, 1, 52)));
}

TableKnowledge KnowledgeOf(const PublicTable& table, const ComputerMemory& memory)
{
    TableKnowledge k;
    // Indexed by image number. A cleared memory card's number clamps into slot 0, which the pool
    // loop never reads.
    std::array<bool, 53> placed{};
    for (int position = 1; position <= 52; ++position) {
        const CellShows shows = table.cells[position];
        if (shows == CellShows::Face)
            placed[std::clamp<int>(table.faces[position].imageNumber, 0, 52)] = true;
        // A card it remembers is placed: face down where it lies, or gone
        // from the table once its cell is empty.
        if (memory.knows(position) && shows != CellShows::Face)
            placed[std::clamp<int>(memory.cards[position].imageNumber, 0, 52)] = true;
        // Only cells showing a back can be turned; empty or face-up cells are neither known nor
        // unknown.
        if (shows == CellShows::Back) {
            if (memory.knows(position))
                k.known[k.knownCount++] = static_cast<std::int8_t>(position);
            else
                k.unknown[k.unknownCount++] = static_cast<std::int8_t>(position);
        }
    }
    // The pool also holds cards that left the table unseen, so it can outnumber the unknown cells;
    // with 3 faces up and 5 remembered, 44 remain.
    for (int number = 1; number <= 52; ++number) {
        if (!placed[number])
            k.pool[k.poolCount++] = static_cast<std::int8_t>(number);
    }
    return k;
}

TableState RunningTurnOf(const PublicTable& table)
{
    // Only the turn's cards and total are copied; the board stays empty apart from the one card
    // the caller lays on it.
    TableState turn;
    turn.turnCards = table.turnCards;
    turn.turnCardCount = table.turnCardCount;
    turn.cardTotal = table.cardTotal;
    return turn;
}

CardTurned TurnOnTable(const PublicTable& table, int position, const Card& card)
{
    TableState turn = RunningTurnOf(table);
    Card lying = card;
    lying.faceUp = false;
    lying.onTable = true;
    turn.board[position] = lying;
    // If the rules refuse the turn, a default CardTurned comes back.
    return ::TurnCard(turn, position).value_or(CardTurned{});
}

namespace {

Move TurnAtRandom(const std::array<std::int8_t, 52>& positions, int count, ComputerRandom& random)
{
    return Move::turnCard(positions[random.below(count)]);
}

// A card it remembers that makes exactly 21, or 0.
int KnownTwentyOne(const PublicTable& table, const ComputerMemory& memory, const TableKnowledge& k)
{
    for (int i = 0; i < k.knownCount; ++i) {
        const int position = k.known[i];
        // The first match in table order wins; 0 can mean none because positions start at 1.
        if (TurnOnTable(table, position, memory.cards[position]).end == TurnEnd::TwentyOne)
            return position;
    }
    return 0;
}

} // namespace

Move WeakMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random)
{
    const TableKnowledge k = KnowledgeOf(table, memory);
    if (const int position = KnownTwentyOne(table, memory, k))
        return Move::turnCard(position);
    // Checked after the 21, so a remembered 21 is still taken at 16 or more. With no face-down
    // cell left, it must stop.
    if (table.cardTotal >= 16 || k.knownCount + k.unknownCount == 0)
        return Move::stop();
    // Any face-down card but one it remembers would bust.
    std::array<std::int8_t, 52> candidates{};
    int count = 0;
    for (int i = 0; i < k.unknownCount; ++i)
        candidates[count++] = k.unknown[i];
    // Unremembered cells always join; a remembered one joins only if turning it would not bust.
    for (int i = 0; i < k.knownCount; ++i) {
        const int position = k.known[i];
        if (TurnOnTable(table, position, memory.cards[position]).end != TurnEnd::Bust)
            candidates[count++] = static_cast<std::int8_t>(position);
    }
    // Every face-down card is remembered and every one would bust.
    if (count == 0)
        return Move::stop();
    return TurnAtRandom(candidates, count, random);
}

Move NormalMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random)
{
    const TableKnowledge k = KnowledgeOf(table, memory);
    if (const int position = KnownTwentyOne(table, memory, k))
        return Move::turnCard(position);
    if (k.knownCount + k.unknownCount == 0)
        return Move::stop();
    const int total = table.cardTotal;

    // The remembered card that raises the total most without a bust.
    int bestKnown = 0;
    int bestTotal = total;
    for (int i = 0; i < k.knownCount; ++i) {
        const int position = k.known[i];
        const CardTurned turned = TurnOnTable(table, position, memory.cards[position]);
        // Only a strictly higher total replaces the best, so a remembered card that cannot raise
        // the total is never chosen here.
        if (turned.end != TurnEnd::Bust && turned.total > bestTotal) {
            bestKnown = position;
            bestTotal = turned.total;
        }
    }
    // The chance that a card it cannot place busts.
    int busting = 0;
    // Each pooled card is tried at position 1 on an otherwise empty board: only its value matters,
    // not where it lies.
    for (int i = 0; i < k.poolCount; ++i)
        busting += TurnOnTable(table, 1, DeckCard(k.pool[i])).end == TurnEnd::Bust ? 1 : 0;
    // An empty pool counts as a certain bust, which rules out an unknown card at 16 or more. For
    // example, 10 busting of 30 gives 0.33, not below 0.3, so it stops.
    const double bustChance = k.poolCount ? static_cast<double>(busting) / k.poolCount : 1.0;

    if (total >= 16) {
        if (bestKnown)
            return Move::turnCard(bestKnown);
        if (k.unknownCount && bustChance < 0.3)
            return TurnAtRandom(k.unknown, k.unknownCount, random);
        return Move::stop();
    }
    // Below 16 a stop gives the opponent 21 - total: on towards 16 to 20.
    if (bestKnown && (bestTotal >= 16 || !k.unknownCount || bustChance > 0.5))
        return Move::turnCard(bestKnown);
    if (k.unknownCount)
        return TurnAtRandom(k.unknown, k.unknownCount, random);
    return Move::stop();
}

Move BaselineMove(const PublicTable& table, ComputerRandom& random)
{
    std::array<std::int8_t, 52> faceDown{};
    int count = 0;
    for (int position = 1; position <= 52; ++position) {
        if (table.cells[position] == CellShows::Back)
            faceDown[count++] = static_cast<std::int8_t>(position);
    }
    // The weak level's threshold, with no memory consulted.
    if (table.cardTotal >= 16 || count == 0)
        return Move::stop();
    return TurnAtRandom(faceDown, count, random);
}

ComputerPlayer::ComputerPlayer(ComputerLevel level, std::uint64_t seed) : level_(level), random_(seed) {}

void ComputerPlayer::see(const SeenCard& seen)
{
    if (seen.position < 1 || seen.position > 52)
        return;
    const MemoryTraits traits = MemoryTraitsOf(level_);
    // A keep chance of 1 draws no number, so seeing cards never advances the strong level's
    // generator.
    if (traits.keepChance < 1.0 && random_.uniform() >= traits.keepChance)
        return; // passed over: what it remembered before stays as it was
    memory_.cards[seen.position] = seen.card;
    // The clock rises before use, so the first kept card gets 1 and 0 stays free for "not
    // remembered". A re-seen position is overwritten without adding to the count.
    memory_.seenAt[seen.position] = ++memory_.clock;
    // Cards are added one at a time, so the count is at most one over capacity. At the weak
    // level's 4, a fifth kept card drops the one with the smallest seenAt.
    if (memory_.remembered() > traits.capacity) {
        // The card kept longest ago is forgotten.
        int oldest = 0;
        for (int position = 1; position <= 52; ++position) {
            if (memory_.knows(position) && (!oldest || memory_.seenAt[position] < memory_.seenAt[oldest]))
                oldest = position;
        }
        memory_.seenAt[oldest] = 0;
        memory_.cards[oldest] = Card{};
    }
}

Move ComputerPlayer::decide(const PublicTable& table)
{
    switch (level_) {
    case ComputerLevel::Weak: return WeakMove(table, memory_, random_);
    case ComputerLevel::Normal: return NormalMove(table, memory_, random_);
    case ComputerLevel::Strong: return StrongMove(table, memory_, random_);
    }
    // Reached only for a level outside the enum; the computer stops.
    return Move::stop();
}
