#include "rules/Deck.h"

#include "platform/ProgramFolder.h"
#include "rules/GameContext.h"
#include "rules/GameDriver.h"
#include "rules/TableScreen.h"

void BuildDeck(GameContext& game, GameDriver& twoPlayerGame)
{
    GameState& s = game.state;
    s.cardTotal = 0;
    s.scores = {0, 0};
    s.turnCardCount = 0;
    s.currentPlayer = 1;

    game.screen.openCardSound(CardSoundPath(game.programFolder));

    static const char* const kFaceNames[14] = {"", "Ace", "", "", "", "", "", "", "", "", "", "Jack", "Queen", "King"};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            Card& card = s.deck[13 * (suit - 1) + rank];
            card.suit = static_cast<std::int16_t>(suit);
            card.colour = (suit == 2 || suit == 3) ? 1 : 0;
            card.faceName = kFaceNames[rank];
            card.value = static_cast<std::int16_t>(rank == 1 ? 11 : rank > 10 ? 10 : rank);
        }
    }
    for (int index = 1; index <= 52; ++index) {
        Card& card = s.deck[index];
        card.imageNumber = static_cast<std::int16_t>(index);
        card.faceUp = false;
        card.onTable = true;
        twoPlayerGame.table().setCellClickable(index, true);
    }
}
