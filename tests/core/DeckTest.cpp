#include "TestSupport.h"

#include "platform/ProgramFolder.h"

namespace {

using DeckTest = GameFixture;

struct ExpectedCard {
    int index;
    int suit;
    int colour;
    int value;
    const char* faceName;
};

TEST_F(DeckTest, HoldsTheCanonicalCardsAtTheirIndices)
{
    const ExpectedCard cards[] = {
        {1, 1, 0, 11, "Ace"},   {2, 1, 0, 2, ""},       {10, 1, 0, 10, ""},      {11, 1, 0, 10, "Jack"},
        {12, 1, 0, 10, "Queen"}, {13, 1, 0, 10, "King"}, {14, 2, 1, 11, "Ace"},   {23, 2, 1, 10, ""},
        {26, 2, 1, 10, "King"}, {27, 3, 1, 11, "Ace"},  {33, 3, 1, 7, ""},       {39, 3, 1, 10, "King"},
        {40, 4, 0, 11, "Ace"},  {49, 4, 0, 10, ""},     {50, 4, 0, 10, "Jack"},  {52, 4, 0, 10, "King"},
    };
    for (const auto& expected : cards) {
        const Card& card = state.deck[expected.index];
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
    for (int index = 1; index <= 52; ++index) {
        const Card& card = state.deck[index];
        total += card.value;
        aces += card.value == 11;
        tens += card.value == 10;
        EXPECT_EQ(card.faceName == "Ace", card.value == 11) << index;
        // A number card has no face name.
        const int rank = (index - 1) % 13 + 1;
        EXPECT_EQ(card.faceName.empty(), rank >= 2 && rank <= 10) << index;
        EXPECT_EQ(card.imageNumber, index);
        EXPECT_FALSE(card.faceUp);
        EXPECT_TRUE(card.onTable);
    }
    EXPECT_EQ(aces, 4);
    EXPECT_EQ(tens, 16);
    EXPECT_EQ(total, 380);
}

TEST_F(DeckTest, ClearsTheTurnStateOpensTheSoundAndEnablesTheTwoPlayerTable)
{
    state.cardTotal = 17;
    state.scores = {5, 9};
    state.turnCardCount = 3;
    state.currentPlayer = 2;
    screen = ScreenRecorder{};
    BuildDeck(game, twoPlayer);

    EXPECT_EQ(state.cardTotal, 0);
    EXPECT_EQ(state.scores[0], 0);
    EXPECT_EQ(state.scores[1], 0);
    EXPECT_EQ(state.turnCardCount, 0);
    EXPECT_EQ(state.currentPlayer, 1);
    ASSERT_EQ(screen.openedSounds.size(), 1u);
    EXPECT_EQ(screen.openedSounds[0], folder.path() + "/sound/card.wav");
    for (int p = 1; p <= 52; ++p)
        EXPECT_TRUE(screen.cell(GameKind::TwoPlayer, p).clickable) << p;
    EXPECT_FALSE(screen.cell(GameKind::TwoPlayer, 0).clickable);
}

TEST_F(DeckTest, BuiltTwiceIsTheSameDeck)
{
    const auto first = state.deck;
    BuildDeck(game, twoPlayer);
    EXPECT_EQ(state.deck, first);
}

} // namespace
