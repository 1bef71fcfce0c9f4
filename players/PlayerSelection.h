#pragma once
// Choosing the players of a game by paging through the registered IDs, in
// frmSelect (two-player game: seat 0, then seat 1) and frmSelect1 (one-player
// game: seat 0). The shown ID can be seated with 決定 when a player is
// registered under it, or registered with 登録 when it is free. Paging runs
// from ID 0 to nextPlayerId; the one-player window stops at ID 61. In the
// two-player selection ≪ goes on below ID 0 to the computer's levels, one
// ID each (-1 the weakest to -3 the strongest, games/ComputerLevel.h), each
// shown like a player with its name and record and seated with 決定; the
// computer takes one seat at most, for one person plays against it.

#include "games/PlayerRecord.h"
#include "shell/GameSettings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// The ID that seat 0 holds while nobody is seated there yet. Player IDs are
// never negative and the computer's levels have -1 to -3, so nobody who can
// be seated is mistaken for it.
constexpr std::int16_t kNoPlayerSeatedId = std::numeric_limits<std::int16_t>::min();

// What the selection keeps: the ID shown and the record read there, and the
// seats filled so far.
struct SelectionState {
    std::int16_t browsedId = 0;
    PlayerRecord browsedRecord;
    std::array<PlayerRecord, 2> seats{};
    std::int16_t seatsFilled = 0;

    bool operator==(const SelectionState&) const = default;
};

// seats(seat) becomes a copy of browsedRecord, then its versusGames rises by 1.
void FillSeat(SelectionState& state, int seat);

// What the selection window shows.
struct SelectionView {
    std::string id;         // lblID
    std::string playerName; // lblPlayerName
    std::string battle;     // lblBattle
    std::string hiScore;    // lblHiScore
    bool selectEnabled = true;  // lblSelect, 決定
    bool selectYellow = false;  // lblSelect's text: yellow, or black
    bool joinupEnabled = true;  // lblJoinup, 登録
    bool secondComputer = false; // 決定 disabled: the computer has the other seat

    bool operator==(const SelectionView&) const = default;
};
// The window as it is first laid out, before a player is read.
SelectionView DesignSelectionView();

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
// Who took a seat, and which seat is to be filled next.
std::string SeatTakenThenPromptSpokenText(int seat, int seatCount, const std::string& name);

class PlayerSelection {
public:
    // The selection of a game of seatCount seats whose paging runs from
    // firstSelectableId (0, or the lowest of the computer's IDs) to
    // lastSelectableId, among the players' files in the data folder, up to
    // the settings' next ID.
    PlayerSelection(std::string dataFolder, const GameSettings& settings, int seatCount, int firstSelectableId,
        int lastSelectableId);

    void load();     // the window opens: ID 0, nobody seated
    void back();     // ≪
    void next();     // ≫
    // 決定: seats the shown player. True when every seat is filled (the
    // second of the two-player game, or the one seat of the one-player
    // game): the seats are then the game's players.
    bool select();
    // After a registration: shows the player registered, ready to be
    // seated, or the player found at the ID instead (RegisterPlayer).
    void showRegisteredPlayer(const PlayerRecord& record);

    const SelectionView& view() const { return view_; }
    const SelectionState& state() const { return state_; }
    const std::array<PlayerRecord, 2>& seats() const { return state_.seats; }
    // The seat 決定 fills next (from 0), and the game's number of seats.
    int seatToFill() const { return state_.seatsFilled; }
    int seatCount() const { return seatCount_; }

private:
    void step(bool forward);
    void showBrowsedPlayer();
    void showNoPlayer();

    std::string dataFolder_;
    const GameSettings& settings_;
    int seatCount_;
    int firstSelectableId_;
    int lastSelectableId_;
    SelectionState state_;
    SelectionView view_ = DesignSelectionView();
};
