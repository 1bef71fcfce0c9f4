/*
 * Checks the deck the fixture builds, indexed 1 to 52 in four suits of 13: sampled cards, totals
 * over the whole deck, each card's starting flags, the turn state around a fresh two-player deal,
 * and that building it again gives an equal deck.
 */
#include "TestSupport.h"


namespace {

using DeckTest = GameFixture;

struct ExpectedCard {
    int index;
    int suit;
    int colour;
    int value;
    FaceName faceName;
};

constexpr FaceName None = FaceName::None, Ace = FaceName::Ace, Jack = FaceName::Jack, Queen = FaceName::Queen,
                   King = FaceName::King;

TEST_F(DeckTest, HoldsTheCanonicalCardsAtTheirIndices)
{
    // Suits 1 and 4 have colour 0, suits 2 and 3 colour 1; an ace is worth 11, a jack, queen or
    // king 10, a number card its rank.
    const ExpectedCard cards[] = {
        {1, 1, 0, 11, Ace},   {2, 1, 0, 2, None},    {10, 1, 0, 10, None},  {11, 1, 0, 10, Jack},
        {12, 1, 0, 10, Queen}, {13, 1, 0, 10, King}, {14, 2, 1, 11, Ace},   {23, 2, 1, 10, None},
        {26, 2, 1, 10, King}, {27, 3, 1, 11, Ace},   {33, 3, 1, 7, None},   {39, 3, 1, 10, King},
        {40, 4, 0, 11, Ace},  {49, 4, 0, 10, None},  {50, 4, 0, 10, Jack},  {52, 4, 0, 10, King},
    };
    for (const auto& expected : cards) {
        const Card& card = deck[expected.index];
        SCOPED_TRACE(expected.index);
        EXPECT_EQ(card.suit, expected.suit);
        EXPECT_EQ(card.colour, expected.colour);
        EXPECT_EQ(card.value, expected.value);
        EXPECT_EQ(card.faceName, expected.faceName);
    }
}

TEST_F(DeckTest, HasFourAcesSixteenTensAndValuesAddingUpTo380)
{
    int aces = 0, tens = 0, total = 0;
    // Per suit: 11 for the ace, 54 for 2 to 10 and 30 for the three faces, 95 in all; four suits
    // make 380, and the 10 with the three faces gives 16 tens.
    for (int index = 1; index <= 52; ++index) {
        const Card& card = deck[index];
        total += card.value;
        aces += card.value == 11;
        tens += card.value == 10;
        EXPECT_EQ(IsAce(card), card.value == 11) << index;
        // A number card has no face name.
        const int rank = (index - 1) % 13 + 1;
        // rank counts 1 to 13 within a suit: index 23 gives 22 % 13 + 1 = 10, a number card, and
        // index 14 gives 1, an ace.
        EXPECT_EQ(card.faceName == FaceName::None, rank >= 2 && rank <= 10) << index;
        EXPECT_EQ(card.imageNumber, index);
        EXPECT_FALSE(card.faceUp);
        EXPECT_TRUE(card.onTable);
    }
    EXPECT_EQ(aces, 4);
    EXPECT_EQ(tens, 16);
    EXPECT_EQ(total, 380);
}

TEST_F(DeckTest, ANewGameStartsWithTheTurnStateClearedAndPlayer1ToMove)
{
    // Before any deal, as when the deck has just been built: nothing turned,
    // no score, and a table of no cards, whose cells show nothing.
    EXPECT_EQ(state.cardTotal, 0);
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.turnCardCount, 0);
    EXPECT_FALSE(CardsLeftOnTable(state.board));

    // A game played and dealt again starts over.
    startTwoPlayerGame();
    stopTwo();
    // The stop has passed the turn, so player 1 afterwards shows that the deal reset it.
    ASSERT_EQ(state.currentPlayer, 2);
    twoPlayer.DealTwoPlayerTable();
    showTwo();
    EXPECT_EQ(state.cardTotal, 0);
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.turnCardCount, 0);
    EXPECT_EQ(state.currentPlayer, 1);
    for (int p = 1; p <= 52; ++p)
        EXPECT_TRUE(screen.cell(GameKind::TwoPlayer, p).clickable) << p;
}

TEST_F(DeckTest, BuiltTwiceIsTheSameDeck)
{
    EXPECT_EQ(BuildDeck(), deck);
}

} // namespace
