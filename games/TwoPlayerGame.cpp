#include "games/TwoPlayerGame.h"

#include "games/ComputerLevel.h"
#include "rules/TableDeal.h"

#include <cstdint>
#include <limits>

std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber)
{
    return cardFolder + "card" + std::to_string(imageNumber) + ".gif";
}

TwoPlayerGame::TwoPlayerGame(const Deck& deck, RandomSource& random) : deck_(deck), random_(random) {}

void TwoPlayerGame::DealTwoPlayerTable()
{
    GameState& s = state_;
    s.cardTotal = 0;
    s.scores = {0, 0};
    s.turnCardCount = 0;
    s.currentPlayer = 1;
    s.gameOver = false;
    s.board = DealtBoard(deck_, StrideFor(random_.nextUniform()));
}

int TwoPlayerGame::firstSelectableId() const
{
    // Below ID 0, the computer's levels.
    return kLowestComputerId;
}

int TwoPlayerGame::lastSelectableId() const
{
    // Paging reaches every registered player.
    return std::numeric_limits<std::int16_t>::max();
}

void TwoPlayerGame::seatPlayers(const std::array<PlayerRecord, 2>& seats)
{
    // The table was dealt when ＳＴＡＲＴ opened the selection.
    state_.seats = seats;
}

std::string TwoPlayerGame::facePath(const Card& card, const std::string&, const std::string& cardFolder) const
{
    return TwoPlayerFacePath(cardFolder, card.imageNumber);
}

void TwoPlayerGame::abandon()
{
    // The next ＳＴＡＲＴ deals again; the table is ready meanwhile.
    DealTwoPlayerTable();
}

Outcome TwoPlayerGame::play(Move move)
{
    Outcome outcome;
    outcome.move = move;
    if (!state_.gameOver) {
        if (move.kind == Move::Kind::TurnCard)
            TurnCard(move.position, outcome);
        else
            TwoPlayerStop(outcome);
    }
    outcome.gameOver = state_.gameOver;
    AddStep(outcome, state_);
    return outcome;
}

void TwoPlayerGame::TurnCard(int position, Outcome& outcome)
{
    const auto turned = ::TurnCard(state_, position);
    if (!turned)
        return;
    outcome.turned = *turned;
    if (turned->end == TurnEnd::Bust)
        TwoPlayerBust(outcome);
    else if (turned->end == TurnEnd::TwentyOne)
        TwoPlayerTwentyOne(outcome);
}

void TwoPlayerGame::TwoPlayerBust(Outcome& outcome)
{
    GameState& s = state_;
    AddMessage(outcome, s, {GameMessage::Kind::Bust});
    LayTurnedCardsBack(s.board);
    ChangePlayer();
    // After the change of player: the opponent of the player who went bust.
    AddCapped(s.scores[s.currentPlayer - 1], BustPoints(s));
    ResetTurn(s);
}

void TwoPlayerGame::TwoPlayerTwentyOne(Outcome& outcome)
{
    GameState& s = state_;
    const TwentyOneScore score = ScoreTwentyOne(s);
    AddMessage(outcome, s, {GameMessage::Kind::TwentyOne});
    TakeTurnedCardsOff(s.board);
    s.turnPoints = score.cardCountBonus;
    // The hands count for the player who made them.
    PlayerRecord& seat = s.seats[s.currentPlayer == 2 ? 1 : 0];
    for (HandKind kind : score.hands)
        AddCapped(seat.versusHands[static_cast<int>(kind)], 1);
    AddBonusPanel(outcome, s, score);
    // The player who made the 21 keeps the turn.
    AddCapped(s.scores[s.currentPlayer - 1], score.points());
    ResetTurn(s);
    CheckTwoPlayerGameEnd(outcome);
}

void TwoPlayerGame::TwoPlayerStop(Outcome& outcome)
{
    GameState& s = state_;
    TakeTurnedCardsOff(s.board);
    CheckTwoPlayerGameEnd(outcome);
    if (s.gameOver)
        return; // the stop that takes the last cards scores nothing

    const StopScore stop = ScoreStop(s.cardTotal);
    s.turnPoints = stop.points;
    if (stop.fifteenOrLess) {
        ChangePlayer(); // the points go to the opponent
        AddCapped(s.scores[s.currentPlayer - 1], stop.points);
        AddMessage(outcome, s, {GameMessage::Kind::StopFifteenOrLess, s.cardTotal, stop.points});
    } else {
        AddCapped(s.scores[s.currentPlayer - 1], stop.points);
        AddMessage(outcome, s, {GameMessage::Kind::Stop, s.cardTotal, stop.points});
    }
    ResetTurn(s);
}

void TwoPlayerGame::ChangePlayer()
{
    state_.currentPlayer = state_.currentPlayer == 1 ? 2 : 1;
}

void TwoPlayerGame::CheckTwoPlayerGameEnd(Outcome& outcome)
{
    GameState& s = state_;
    if (CardsLeftOnTable(s.board))
        return;

    // The player whose turn it is has taken the last card.
    AddCapped(s.scores[s.currentPlayer - 1], 30);
    AddMessage(outcome, s, {GameMessage::Kind::LastCard});

    PlayerRecord& first = s.seats[0];
    PlayerRecord& second = s.seats[1];
    if (s.scores[0] > s.scores[1]) {
        AddMessage(outcome, s, {GameMessage::Kind::Winner, 0, 0, 0});
        AddCapped(first.wins, 1);
        AddCapped(second.losses, 1);
    } else if (s.scores[1] > s.scores[0]) {
        AddMessage(outcome, s, {GameMessage::Kind::Winner, 0, 0, 1});
        AddCapped(second.wins, 1);
        AddCapped(first.losses, 1);
    } else {
        AddMessage(outcome, s, {GameMessage::Kind::Draw});
        AddCapped(first.draws, 1);
        AddCapped(second.draws, 1);
    }

    for (int seat = 0; seat < 2; ++seat) {
        PlayerRecord& record = s.seats[seat];
        if (record.versusHighScore < s.scores[seat])
            record.versusHighScore = s.scores[seat];
    }
    for (int seat = 0; seat < 2; ++seat) {
        PlayerRecord& record = s.seats[seat];
        AddCapped(record.versusTotalScore, s.scores[seat]);
        // A record read from a valid file has played at least this game; a
        // file edited to zero games must not stop the game with a division.
        if (record.versusGames != 0) {
            const int total = record.versusTotalScore;
            const int games = record.versusGames;
            int average = total / games;
            if ((total % games != 0) && ((total < 0) != (games < 0)))
                --average; // rounded down, also for a negative quotient
            record.versusAverage = ClampToInt16(average);
        }
    }
    s.gameOver = true;
}
