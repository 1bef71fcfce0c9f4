#include "games/PanelSpokenText.h"

namespace {

// "プレイヤー１", "プレイヤー２": the seat as the game's messages write it.
std::string SeatName(int seat)
{
    return seat == 0 ? "プレイヤー１" : "プレイヤー２";
}

} // namespace

std::string CardTotalSpokenName(const std::string& total)
{
    return "カードの合計 " + total;
}

std::string CardTotalSpokenText(const std::string& total)
{
    return "合計 " + total;
}

std::string PlayerSpokenName(int seat, const std::string& name, bool toMove)
{
    return SeatName(seat) + " " + name + (toMove ? " 手番" : "");
}

std::string ScoreSpokenName(const std::string& name, const std::string& score)
{
    return name + " " + score + "点";
}

std::string TurnSpokenText(const std::array<std::string, 2>& names, const std::array<std::string, 2>& scores,
    int seatToMove)
{
    const std::string& toMove = names[seatToMove == 1 ? 1 : 0];
    return toMove + "の番です。" + ScoreSpokenName(names[0], scores[0]) + "、" + ScoreSpokenName(names[1], scores[1]);
}

std::string SeatsSpokenText(const std::array<std::string, 2>& names)
{
    return SeatName(0) + " " + names[0] + "、" + SeatName(1) + " " + names[1];
}

std::string OnePlayerSpokenName(const std::string& name)
{
    return name + " 手番";
}

std::string LivesSpokenName(const std::string& lives)
{
    return "残りライフ " + lives;
}

std::string OnePlayerSpokenText(const std::string& name, const std::string& score, const std::string& lives)
{
    return ScoreSpokenName(name, score) + "、" + LivesSpokenName(lives);
}
