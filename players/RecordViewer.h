#pragma once
// The record viewer frmRecord, 歴戦の記録: pages through the player IDs 0 to
// nextPlayerId and shows each registered player's statistics. Every record
// read is copied whole into seats(0) and every label is filled from there.
// The viewer only reads player files; it never writes one.
//
// Three columns of statistics: the one-player column (lbl...1) and the
// two-player column (lbl...2) are hidden on the window, but filled all the
// same; the middle column shows the two-player high score and, for the
// average and the hand counts, both modes together.

#include "players/PlayerRecord.h"

#include <array>
#include <cstdint>
#include <string>

struct GameContext;

// What the viewer's labels show.
struct RecordView {
    // Top rows.
    std::string id = "0";                        // lblID
    std::string playerName = "プレイヤーネーム";    // lblPlayerName
    std::string soloGames = "回";                // lblCha1 (hidden)
    std::string versusGames = "回";              // lblCha2
    std::string battle = "ｎ勝　ｍ負　ｌ分";        // lblBattle

    // The table: one-player (hidden), middle, two-player (hidden).
    std::string soloHighScore = "点";            // lblHiScore1 (hidden)
    std::string versusHighScore = "点";          // lblHiScore2
    std::string soloAverage = "点";              // lblAve1 (hidden)
    std::string average = "点";                  // lblAve
    std::string versusAverage = "点";            // lblAve2 (hidden)
    std::string soloHandTotal = "0";             // lblBonus1 (hidden)
    std::string handTotal = "0";                 // lblBonus
    std::string versusHandTotal = "0";           // lblBonus2 (hidden)
    // The nine hand rows in HandKind order: lblBJ1.., lblBJ.., lblBJ2..
    std::array<std::string, kHandKindCount> soloHands{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, kHandKindCount> hands{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, kHandKindCount> versusHands{"0", "0", "0", "0", "0", "0", "0", "0", "0"};

    bool operator==(const RecordView&) const = default;
};

// The captions of the nine hand rows, in HandKind order, as the viewer
// shows them.
inline constexpr std::array<const char*, kHandKindCount> kRecordHandCaptions = {"ブラックジャック", "フらッシュ",
    "ハイカード", "スリーセブン", "ショートストレート", "ロイヤルショート", "フラッシュ", "フォーカード", "ロングストレート"};

// The shown player's statistics as a screen reader hears them after each
// page, the visible ones in the order the eye reads them, the hands made
// only: "ID 3 あきら 二人用 5回 3勝　1敗　0分 最高得点 160 平均得点 120
// 役がついた回数 2 ブラックジャック 1 フラッシュ 1".
std::string RecordSpokenText(const RecordView& view);

// One statistic as a screen reader hears it when it has the focus: its
// caption, then its value ("最高得点 160").
std::string RecordStatisticSpokenName(const std::string& caption, const std::string& value);

class RecordViewer {
public:
    explicit RecordViewer(GameContext& game);

    void load(); // Form_Load: ID 0
    void back(); // ≪: one ID down, unless at 0
    void next(); // ≫: one ID up, unless at nextPlayerId (or past it)

    const RecordView& view() const { return view_; }

private:
    void step();
    void showRecordStatistics();
    void showNoRecordStatistics();

    GameContext& game_;
    RecordView view_;
};

// The average score of a record: both total scores over both game counts,
// worked out in single precision; 0 for a player who has no games yet.
float AverageScore(const PlayerRecord& record);

// A single-precision number in its shortest plain decimal form with at most
// seven significant digits: 50, 12.5, 16.66667, 0.3333333. Never an
// exponent, never a trailing ".0", and 0 for minus zero.
std::string ShortestSingleText(float value);
