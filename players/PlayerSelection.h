#pragma once
// Choosing the players of a game by paging through the registered IDs, in
// frmSelect (two-player game: seat 0, then seat 1) and frmSelect1 (one-player
// game: seat 0). The shown ID can be seated with 決定 when a player is
// registered under it, or registered with 登録 when it is free. Paging runs
// from ID 0 to nextPlayerId; the one-player window stops at ID 61.

#include <cstdint>
#include <string>

struct GameContext;
class GameDriver;

// The ID that seat 0 holds while nobody is seated there yet. Player IDs are
// never negative, so no registered player can be mistaken for it.
constexpr std::int16_t kNoPlayerSeatedId = -1;

// What the selection window shows.
struct SelectionView {
    std::string id = "０";                    // lblID
    std::string playerName = "プレイヤーネーム"; // lblPlayerName
    std::string battle = "ｎ勝　ｍ負　ｌ分";     // lblBattle
    std::string hiScore = "点";               // lblHiScore
    bool selectEnabled = true;                // lblSelect, 決定
    bool selectYellow = false;                // lblSelect's text: yellow, or black
    bool joinupEnabled = true;                // lblJoinup, 登録

    bool operator==(const SelectionView&) const = default;
};

// The shown player as a screen reader reads it, the labels in their order:
// "ID 3 あきら 3勝　1負　0分 最高得点 214". While 決定 is disabled (a disabled
// button never takes the keyboard's focus) it says why the player cannot be
// seated: "ID 2 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので
// 決定できません", or "…。選ばれているので決定できません" for the player already
// seated.
std::string SelectionSpokenText(const SelectionView& view);

// Which seat the selection fills next, as a screen reader says it when the
// window opens and after 決定: "プレイヤー１を選んでください", or for the one
// seat of the one-player game "プレイヤーを選んでください". Seats count from 0.
std::string SeatPromptSpokenText(int seat, int seatCount);
// Who took a seat with 決定: "プレイヤー１は Aoi に決まりました".
std::string SeatTakenSpokenText(int seat, int seatCount, const std::string& name);

class PlayerSelection {
public:
    // The selection of the game's players: the two-player game's for
    // frmSelect, the one-player game's for frmSelect1.
    PlayerSelection(GameContext& game, GameDriver& driver);

    void load();     // the window opens: ID 0, nobody seated
    void back();     // ≪
    void next();     // ≫
    // 決定: seats the shown player. True when the game is to start: every
    // seat is filled (the second of the two-player game, or the one seat of
    // the one-player game, whose table is then dealt).
    bool select();
    // After a registration: shows the new player, ready to be seated, or the
    // player found at the ID instead (RegisterPlayer).
    void showRegisteredPlayer();

    const SelectionView& view() const { return view_; }
    GameDriver& driver() const { return driver_; }
    // The seat 決定 fills next (from 0), and the game's number of seats.
    int seatToFill() const;
    int seatCount() const;

private:
    void step(bool forward);
    void showBrowsedPlayer();
    void showNoPlayer();

    GameContext& game_;
    GameDriver& driver_;
    SelectionView view_;
};
