#pragma once
// What a screen reader says of a game window's panel. A label is heard by
// its accessible name only (Orca reads no description of a label), so each
// name holds what the label is and the value it shows; and when the turn
// may have changed (a message box or the bonus panel has closed, the window
// has opened) the window says whose turn it is and the scores.
//
// The values come as the panel shows them (the scores and the card total
// as their texts), the seats counted from 0.

#include <array>
#include <cstdint>
#include <string>

// The card total, lblPoint: "カードの合計 20".
std::string CardTotalSpokenName(const std::string& total);
// The total once a card has been turned: "合計 20".
std::string CardTotalSpokenText(const std::string& total);
// A player's name, lblPlayer: "プレイヤー１ Aoi 手番" for the player to
// move, "プレイヤー２ Ken" for the other.
std::string PlayerSpokenName(int seat, const std::string& name, bool toMove);
// A player's score, lblScore1: "Aoi 94点".
std::string ScoreSpokenName(const std::string& name, const std::string& score);
// The two-player game's state: "Kenの番です。Aoi 94点、Ken 24点".
std::string TurnSpokenText(const std::array<std::string, 2>& names, const std::array<std::string, 2>& scores,
    int seatToMove);
// The end of a two-player game, as the table shows it at the end: the
// winner by name and both final scores ("Kenの勝ちです。Aoi 94点、Ken 140点"),
// or a draw ("引き分けです。Aoi 100点、Ken 100点").
std::string GameResultSpokenText(const std::array<std::string, 2>& names, const std::array<std::int16_t, 2>& scores);
// Who sits where, said as a game opens: "プレイヤー１ Aoi、プレイヤー２ Ken".
std::string SeatsSpokenText(const std::array<std::string, 2>& names);

// The one-player game: its player's name "Aoi 手番", the lives
// "残りライフ 3", and its state "Aoi 12点、残りライフ 3".
std::string OnePlayerSpokenName(const std::string& name);
std::string LivesSpokenName(const std::string& lives);
std::string OnePlayerSpokenText(const std::string& name, const std::string& score, const std::string& lives);
// The end of a one-player game: "ゲームが終わりました。Aoi 120点".
std::string OnePlayerResultSpokenText(const std::string& name, const std::string& score);
