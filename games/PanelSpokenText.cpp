/*
 * Builds each spoken text of a game window's panel by filling one catalogue text through Say with
 * its values in order. The state and result texts say each score through ScoreSpokenName, so a
 * name with its points is said the same way in every text.
 */
#include "games/PanelSpokenText.h"

#include "texts/Catalogue.h"

namespace {

// "プレイヤー１", "プレイヤー２": the seat as the game's messages write it.
std::string SeatName(int seat)
{
    // Any seat other than 0 is named as seat two.
    return Say(seat == 0 ? Texts::SeatOne : Texts::SeatTwo);
}

} // namespace

std::string CardTotalSpokenName(const std::string& total)
{
    return Say(Texts::CardTotalName, {total});
}

std::string CardTotalSpokenText(const std::string& total)
{
    return Say(Texts::CardTotalSpoken, {total});
}

std::string PlayerSpokenName(int seat, const std::string& name, bool toMove)
{
    return Say(toMove ? Texts::PlayerToMoveName : Texts::PlayerWaitingName, {SeatName(seat), name});
}

std::string ScoreSpokenName(const std::string& name, const std::string& score)
{
    return Say(Texts::ScoreName, {name, score});
}

std::string TurnSpokenText(const std::array<std::string, 2>& names, const std::array<std::string, 2>& scores,
    int seatToMove)
{
    // A seatToMove other than 1 names the first seat, so an out-of-range value still picks a name.
    const std::string& toMove = names[seatToMove == 1 ? 1 : 0];
    return Say(Texts::TurnSpoken,
        {toMove, ScoreSpokenName(names[0], scores[0]), ScoreSpokenName(names[1], scores[1])});
}

std::string GameResultSpokenText(const std::array<std::string, 2>& names, const std::array<std::int16_t, 2>& scores)
{
    const std::string first = ScoreSpokenName(names[0], std::to_string(scores[0]));
    const std::string second = ScoreSpokenName(names[1], std::to_string(scores[1]));
    // Equal scores are a draw, and the draw text takes no winner's name.
    if (scores[0] == scores[1])
        return Say(Texts::GameDrawn, {first, second});
    // The winner's index comes from the higher score: scores {94, 140} give index 1, the second
    // name.
    return Say(Texts::GameWon, {names[scores[0] > scores[1] ? 0 : 1], first, second});
}

std::string SeatsSpokenText(const std::array<std::string, 2>& names)
{
    return Say(Texts::SeatsSpoken, {SeatName(0), names[0], SeatName(1), names[1]});
}

std::string OnePlayerSpokenName(const std::string& name)
{
    return Say(Texts::OnePlayerName, {name});
}

std::string LivesSpokenName(const std::string& lives)
{
    return Say(Texts::LivesName, {lives});
}

std::string OnePlayerSpokenText(const std::string& name, const std::string& score, const std::string& lives)
{
    return Say(Texts::OnePlayerSpoken, {ScoreSpokenName(name, score), LivesSpokenName(lives)});
}

std::string OnePlayerResultSpokenText(const std::string& name, const std::string& score)
{
    return Say(Texts::OnePlayerGameOver, {ScoreSpokenName(name, score)});
}
