/*
 * Chooses the strong level's move by expected points. WeighChoices scores a stop, each remembered
 * face-down card, and one random unremembered cell averaged over the cards the computer cannot
 * place, then sorts them best first. The chosen card is scored by the rules themselves (TurnCard,
 * ScoreTwentyOne). Every later card of the same turn is scored by LaterCards, a recursive search
 * over card values that, at each step, takes the best of stopping, a remembered value or an
 * average unknown draw. Search states are memoised in WorthMemo, and turnWorth is added or
 * subtracted wherever the turn is kept or handed over.
 */
#include "games/ExpectedPoints.h"

#include "rules/BonusScoring.h"
#include "rules/TurnRules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Card values 2 to 11 (the Ace), each counted in four bits of a word.
constexpr int kValueSlots = 12;
constexpr std::uint64_t UsedBit(int value)
{
    // Each value gets a 4-bit counter: value 2 in bits 0 to 3, value 11 in bits 36 to 39.
    return std::uint64_t{1} << (4 * (value - 2));
}
constexpr int UsedOf(std::uint64_t used, int value)
{
    return static_cast<int>((used >> (4 * (value - 2))) & 0xF);
}

// The total of a turn as the rules count it: every Ace as 1, and one of
// them as 11 while that keeps the total at 21 or below.
constexpr int Total(int others, int aces)
{
    const int total = others + aces;
    // Others 6 with one Ace gives 7, then 17; others 15 with one Ace gives 16, since 26 would pass
    // 21.
    return aces > 0 && total + 10 <= 21 ? total + 10 : total;
}

// The worths found so far, by the state of the turn: open addressing in a
// table of a power of two, which a decision fills with a few hundred to a
// few thousand states.
class WorthMemo {
public:
    WorthMemo() : slots_(1024) {}

    // Stored keys carry the top bit, so none is 0, the mark of an empty slot. Probing walks on
    // from the hash until it meets the key or an empty slot.
    const double* find(std::uint64_t key) const
    {
        const std::uint64_t tagged = key | kUsed;
        for (std::size_t i = Hash(key) & mask(); slots_[i].key; i = (i + 1) & mask()) {
            if (slots_[i].key == tagged)
                return &slots_[i].worth;
        }
        return nullptr;
    }

    void add(std::uint64_t key, double worth)
    {
        // Grows before the table would be over half full, so a probe always meets an empty slot
        // and both loops end.
        if (2 * (count_ + 1) > slots_.size())
            grow();
        put(key | kUsed, worth);
        ++count_;
    }

private:
    struct Slot {
        std::uint64_t key = 0; // 0: empty
        double worth = 0;
    };
    static constexpr std::uint64_t kUsed = std::uint64_t{1} << 63;

    static std::size_t Hash(std::uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    std::size_t mask() const { return slots_.size() - 1; }

    void put(std::uint64_t tagged, double worth)
    {
        std::size_t i = Hash(tagged & ~kUsed) & mask();
        while (slots_[i].key)
            i = (i + 1) & mask();
        slots_[i] = {tagged, worth};
    }

    void grow()
    {
        // The doubled vector is swapped in and the old slots are re-inserted. The size stays a
        // power of two, so mask() acts as a modulus.
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.key)
                put(slot.key, slot.worth);
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The worth of the turn's later cards, by their values.
class LaterCards {
public:
    // cardsNow, faceDownNow and unknownNow describe the table at the decision; worth derives every
    // later state from how many cards have been drawn since then.
    LaterCards(double turnWorth, int cardsNow, int faceDownNow, int unknownNow)
        : turnWorth_(turnWorth), cardsNow_(cardsNow), faceDownNow_(faceDownNow), unknownNow_(unknownNow)
    {
    }

    void addKnown(int value) { ++known_[value]; }
    void addPool(int value)
    {
        ++pool_[value];
        ++poolCount_;
    }

    // With no face-down card left, the stop takes the 30. At 18 with cards left it is worth 2 +
    // turnWorth; at 13 it is worth -8 - turnWorth.
    double stop(int total, int faceDown) const
    {
        if (faceDown == 0)
            return 30.0; // the stop takes the last cards
        if (total >= 16)
            return total - 16 + turnWorth_;
        return -(21 - total) - turnWorth_;
    }

    // The turn stands at others + aces with `cards` turned: the best of
    // stopping, a remembered card not used yet, and an unknown card.
    double worth(int others, int aces, int cards, std::uint64_t used)
    {
        // Others stays at 21 or below and fits 5 bits, aces fits 3, cards fits 4 below 11, and
        // used starts at bit 12, so distinct states get distinct keys.
        const std::uint64_t key = static_cast<std::uint64_t>(others) | (static_cast<std::uint64_t>(aces) << 5)
            | (static_cast<std::uint64_t>(cards) << 8) | (used << 12);
        if (const double* found = memo_.find(key))
            return *found;

        int usedCount = 0;
        for (int value = 2; value <= 11; ++value)
            usedCount += UsedOf(used, value);
        // Each card drawn took a face-down cell, and those not taken from memory came from unknown
        // cells: 3 drawn with 1 remembered leaves 2 fewer unknown.
        const int drawn = cards - cardsNow_;
        const int faceDown = faceDownNow_ - drawn;
        const int unknown = unknownNow_ - (drawn - usedCount);

        double best = stop(Total(others, aces), faceDown);
        // cards < 11 bounds the depth of the search.
        if (cards < 11) {
            for (int value = 2; value <= 11; ++value) {
                // A remembered value can be used as many times as it was remembered; used counts
                // how many so far.
                if (known_[value] > UsedOf(used, value))
                    best = std::max(best, next(others, aces, cards, used + UsedBit(value), value, faceDown));
            }
            // Each value is weighted by its share of the pool: a value held by 8 of 40 pooled
            // cards weighs 0.2.
            if (unknown > 0 && poolCount_ > 0) {
                double sum = 0;
                for (int value = 2; value <= 11; ++value) {
                    if (pool_[value])
                        sum += pool_[value] * next(others, aces, cards, used, value, faceDown);
                }
                best = std::max(best, sum / poolCount_);
            }
        }
        memo_.add(key, best);
        return best;
    }

private:
    double next(int others, int aces, int cards, std::uint64_t used, int value, int faceDown)
    {
        const int moreOthers = others + (value == 11 ? 0 : value);
        const int moreAces = aces + (value == 11 ? 1 : 0);
        const int total = Total(moreOthers, moreAces);
        const int moreCards = cards + 1;
        // A bust loses the excess times the cards turned, plus turnWorth: 24 on the third card
        // costs 9 + turnWorth.
        if (total > 21)
            return -(total - 21) * moreCards - turnWorth_;
        if (total == 21) {
            // The hands left aside but the Blackjack every two-card 21 is.
            const int points = CardCountBonus(moreCards) + (moreCards == 2 ? BonusLevelFor(1).points : 0);
            return points + (faceDown - 1 == 0 ? 30.0 : turnWorth_);
        }
        return worth(moreOthers, moreAces, moreCards, used);
    }

    double turnWorth_;
    int cardsNow_;
    int faceDownNow_;
    int unknownNow_;
    std::array<int, kValueSlots> known_{};
    std::array<int, kValueSlots> pool_{};
    int poolCount_ = 0;
    WorthMemo memo_;
};

} // namespace

std::vector<ChoiceWorth> WeighChoices(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random,
    double turnWorth)
{
    const TableKnowledge k = KnowledgeOf(table, memory);
    const int faceDown = k.knownCount + k.unknownCount;
    LaterCards later(turnWorth, table.turnCardCount, faceDown, k.unknownCount);
    for (int i = 0; i < k.knownCount; ++i)
        later.addKnown(memory.cards[k.known[i]].value);
    for (int i = 0; i < k.poolCount; ++i)
        later.addPool(DeckCard(k.pool[i]).value);
    int others = 0;
    int aces = 0;
    // The turn splits into Aces and the sum of the rest, as Total needs: a 5 and an Ace give
    // others 5, aces 1.
    for (int slot = 0; slot < table.turnCardCount; ++slot) {
        const int value = table.turnCards[slot].value;
        (value == 11 ? aces : others) += value == 11 ? 1 : value;
    }

    // The next card, scored exactly by the rules.
    const int cards = table.turnCardCount + 1;
    // The card just chosen is scored by the rules; LaterCards takes over only from the card after
    // it.
    auto cardWorth = [&](int position, const Card& card, std::uint64_t used) {
        TableState turn = RunningTurnOf(table);
        Card lying = card;
        lying.faceUp = false;
        lying.onTable = true;
        turn.board[position] = lying;
        const CardTurned turned = ::TurnCard(turn, position).value_or(CardTurned{});
        if (turned.end == TurnEnd::Bust)
            return -(turned.total - 21) * cards - turnWorth;
        if (turned.end == TurnEnd::TwentyOne)
            return ScoreTwentyOne(turn).points() + (faceDown - 1 == 0 ? 30.0 : turnWorth);
        const bool ace = card.value == 11;
        return later.worth(others + (ace ? 0 : card.value), aces + (ace ? 1 : 0), cards, used);
    };

    std::vector<ChoiceWorth> choices;
    choices.push_back({Move::stop(), later.stop(table.cardTotal, faceDown)});
    for (int i = 0; i < k.knownCount; ++i) {
        const int position = k.known[i];
        const Card& card = memory.cards[position];
        // used starts with the chosen value counted once, so the search cannot draw that
        // remembered card again.
        choices.push_back({Move::turnCard(position), cardWorth(position, card, UsedBit(card.value))});
    }
    if (k.unknownCount > 0 && k.poolCount > 0) {
        // One unremembered cell is picked at random: the computer cannot tell such cells apart, so
        // they all share one average.
        const int position = k.unknown[random.below(k.unknownCount)];
        double sum = 0;
        for (int i = 0; i < k.poolCount; ++i)
            sum += cardWorth(position, DeckCard(k.pool[i]), 0);
        choices.push_back({Move::turnCard(position), sum / k.poolCount});
    }
    // The stable sort keeps the stop ahead of any card of equal worth, and remembered cards ahead
    // of the unknown one.
    std::stable_sort(choices.begin(), choices.end(),
        [](const ChoiceWorth& a, const ChoiceWorth& b) { return a.points > b.points; });
    return choices;
}

Move StrongMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random)
{
    // The stop is always among the choices, so front() exists.
    return WeighChoices(table, memory, random).front().move;
}
