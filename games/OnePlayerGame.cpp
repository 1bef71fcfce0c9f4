/*
 * Plays the one-player game on a GameState it owns. play hands a move to TurnCard or
 * OnePlayerStop; these score the turn through the rules functions, change the state and add the
 * message and bonus-panel steps to the outcome. Each one ends in CheckOnePlayerGameEnd, which
 * deals a cleared table anew or ends the game when no lives are left. The first table draws from
 * the random source, while later tables follow from the seed kept in the state, so a resumed game
 * gets the same tables.
 */
#include "games/OnePlayerGame.h"

#include "rules/TableDeal.h"

std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber)
{
    // For example, a program folder "game" and image 12 give "game/card/card12.gif".
    return programFolder + "/card/card" + std::to_string(imageNumber) + ".gif";
}

// Only references are kept, so the deck and the random source must outlive the game.
OnePlayerGame::OnePlayerGame(const Deck& deck, RandomSource& random) : deck_(deck), random_(random) {}

void OnePlayerGame::DealOnePlayerTable()
{
    GameState& s = state_;
    s.cardTotal = 0;
    s.scores[0] = 0;
    s.turnCardCount = 0;
    s.currentPlayer = 1;
    s.lives = 5;
    s.gameOver = false;
    // The stride is drawn before the seed; swapping the two draws would change both the tables and
    // the re-deals.
    s.board = DealtBoard(deck_, StrideFor(random_.nextUniform()));
    s.dealSeed = DealSeedFor(random_.nextUniform());
}

void OnePlayerGame::RedealOnePlayerTable()
{
    // The kept seed sets this table's stride and is stepped on only afterwards.
    state_.board = DealtBoard(deck_, StrideFor(random_.uniformForSeed(state_.dealSeed)));
    state_.dealSeed = NextDealSeed(state_.dealSeed);
}

void OnePlayerGame::seatPlayers(const std::array<PlayerRecord, 2>& seats)
{
    // Only seat 0 is taken; the second record passed in is ignored.
    state_.seats[0] = seats[0];
    DealOnePlayerTable();
}

std::string OnePlayerGame::facePath(const Card& card, const std::string& programFolder, const std::string&) const
{
    return OnePlayerFacePath(programFolder, card.imageNumber);
}

Outcome OnePlayerGame::play(Move move)
{
    Outcome outcome;
    outcome.move = move;
    // Once the game is over the state stays untouched, but the outcome still gets a step with the
    // current view.
    if (!state_.gameOver) {
        if (move.kind == Move::Kind::TurnCard)
            TurnCard(move.position, outcome);
        else
            OnePlayerStop(outcome);
    }
    outcome.gameOver = state_.gameOver;
    // The last step always shows the state after the move.
    AddStep(outcome, state_);
    return outcome;
}

void OnePlayerGame::TurnCard(int position, Outcome& outcome)
{
    const auto turned = ::TurnCard(state_, position);
    // A card that cannot be turned leaves outcome.turned unset and skips the end-of-game check.
    if (!turned)
        return;
    outcome.turned = *turned;
    if (turned->end == TurnEnd::Bust)
        OnePlayerBust(outcome);
    else if (turned->end == TurnEnd::TwentyOne)
        OnePlayerTwentyOne(outcome);
    CheckOnePlayerGameEnd();
}

void OnePlayerGame::OnePlayerBust(Outcome& outcome)
{
    GameState& s = state_;
    // The message is added before the cards are taken off, so its step still shows the busted
    // cards on the table.
    AddMessage(outcome, s, {GameMessage::Kind::Bust});
    TakeTurnedCardsOff(s.board);
    // BustPoints reads the turn before ResetTurn clears it, and the 2 lives are taken off before
    // the end-of-game check looks at them.
    AddCapped(s.scores[0], BustPoints(s));
    AddCapped(s.lives, -2);
    ResetTurn(s);
}

void OnePlayerGame::OnePlayerTwentyOne(Outcome& outcome)
{
    GameState& s = state_;
    // The score is taken while the turned cards are still on the board and in the turn.
    const TwentyOneScore score = ScoreTwentyOne(s);
    AddMessage(outcome, s, {GameMessage::Kind::TwentyOne});
    TakeTurnedCardsOff(s.board);
    s.turnPoints = score.cardCountBonus;
    // Each hand the score lists adds 1 to the player's solo tally at that hand kind's index.
    for (HandKind kind : score.hands)
        AddCapped(s.seats[0].soloHands[static_cast<int>(kind)], 1);
    AddBonusPanel(outcome, s, score);
    AddCapped(s.scores[0], score.points());
    // For example, a 21 worth 5 han adds 8 lives.
    AddCapped(s.lives, score.han + 3);
    ResetTurn(s);
}

void OnePlayerGame::OnePlayerStop(Outcome& outcome)
{
    GameState& s = state_;
    const StopScore stop = ScoreStop(s.cardTotal);
    if (stop.fifteenOrLess) {
        // Nothing gained; turnPoints stays as it was.
        AddMessage(outcome, s, {GameMessage::Kind::OnePlayerStopFifteenOrLess, s.cardTotal, 0});
    } else {
        s.turnPoints = stop.points;
        AddCapped(s.scores[0], stop.points);
        AddMessage(outcome, s, {GameMessage::Kind::Stop, s.cardTotal, stop.points});
    }
    ResetTurn(s);
    // The turned cards go back face down, to be turned again later.
    LayTurnedCardsBack(s.board);
    CheckOnePlayerGameEnd();
}

void OnePlayerGame::CheckOnePlayerGameEnd()
{
    GameState& s = state_;
    // A cleared table is dealt anew before the lives are looked at, and that check then returns.
    if (!CardsLeftOnTable(s.board)) {
        RedealOnePlayerTable();
        return;
    }
    if (s.lives > 0)
        return;
    // No lives left: the game is over, and a higher score is the player's
    // new high score.
    PlayerRecord& record = s.seats[0];
    // Only a strictly higher score replaces the high score; an equal one leaves it.
    if (record.soloHighScore < s.scores[0])
        record.soloHighScore = s.scores[0];
    s.gameOver = true;
}
