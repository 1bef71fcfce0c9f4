#pragma once
// The record viewer frmRecord, 歴戦の記録: pages through the player IDs 0 to
// nextPlayerId and shows each registered player's statistics; below ID 0
// it shows the record of each level of the computer (-1 to -3), as the
// two-player selection does. Every record
// read is copied whole into seats(0) and every label is filled from there.
// The viewer only reads player files; it never writes one.
//
// Three columns of statistics: the one-player column (lbl...1) and the
// two-player column (lbl...2) are hidden on the window, but filled all the
// same; the middle column shows the two-player high score and, for the
// average and the hand counts, both modes together.

#include "games/PlayerRecord.h"
#include "shell/GameSettings.h"
#include "texts/CatalogueText.h"

#include <array>
#include <cstdint>
#include <string>

// What the viewer's labels show.
struct RecordView {
    // Top rows.
    std::string id;              // lblID
    std::string playerName;      // lblPlayerName
    std::string soloGames;       // lblCha1 (hidden)
    std::string versusGames;     // lblCha2
    std::string battle;          // lblBattle

    // The table: one-player (hidden), middle, two-player (hidden).
    std::string soloHighScore;   // lblHiScore1 (hidden)
    std::string versusHighScore; // lblHiScore2
    std::string soloAverage;     // lblAve1 (hidden)
    std::string average;         // lblAve
    std::string versusAverage;   // lblAve2 (hidden)
    std::string soloHandTotal;   // lblBonus1 (hidden)
    std::string handTotal;       // lblBonus
    std::string versusHandTotal; // lblBonus2 (hidden)
    // The nine hand rows in HandKind order: lblBJ1.., lblBJ.., lblBJ2..
    std::array<std::string, kHandKindCount> soloHands;
    std::array<std::string, kHandKindCount> hands;
    std::array<std::string, kHandKindCount> versusHands;

    bool operator==(const RecordView&) const = default;
};
// The window as it is first laid out, before a record is read: the ID 0,
// the captions' placeholders and zeros.
RecordView DesignRecordView();

// The caption of a hand's row, as the viewer shows it (the Royal Short
// Straight shortened to ロイヤルショート).
const CatalogueText& RecordHandCaption(HandKind kind);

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
    // Pages through the players' files in the data folder, up to the
    // settings' next ID.
    RecordViewer(std::string dataFolder, const GameSettings& settings);

    void load(); // Form_Load: ID 0
    void back(); // ≪: one ID down, unless at the strongest level of the computer
    void next(); // ≫: one ID up, unless at nextPlayerId

    const RecordView& view() const { return view_; }
    std::int16_t browsedId() const { return browsedId_; }
    // The record the labels show: a copy of the last one read.
    const PlayerRecord& shown() const { return shown_; }

private:
    void step();
    void showRecordStatistics();
    void showNoRecordStatistics();

    std::string dataFolder_;
    const GameSettings& settings_;
    std::int16_t browsedId_ = 0;
    PlayerRecord shown_; // the record last read, which the labels show
    RecordView view_ = DesignRecordView();
};

// The average score of a record: both total scores over both game counts,
// worked out in single precision; 0 for a player who has no games yet.
float AverageScore(const PlayerRecord& record);

// A single-precision number in its shortest plain decimal form with at most
// seven significant digits: 50, 12.5, 16.66667, 0.3333333. Never an
// exponent, never a trailing ".0", and 0 for minus zero.
std::string ShortestSingleText(float value);
