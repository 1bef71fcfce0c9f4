#pragma once
// The computer as an opponent in the two-player game, at three levels told
// apart by how much of what was turned face up it remembers and by how it
// judges its turn (games/ComputerPlayer.h):
//
//   level    name          memory                          judgement
//   Weak     COM（よわい）  half the cards it sees, the     stops at 16 or more
//                          last four of them
//   Normal   COM（ふつう）  most cards, the last sixteen    stops by the chance that
//                                                          an unknown card busts
//   Strong   COM（つよい）  every card it has seen          card and stop by the
//                                                          expected points
//
// Each level sits at a seat like a player and keeps a record of its own in
// a player file under a negative ID, -1 to -3, which no registration can
// give: the selection and the record viewer reach them by paging ≪ from ID
// 0 (-1 the weak level, then -2, then -3, the strongest), and the game
// writes a level's record at its end as it writes a player's.

#include "games/Outcome.h"
#include "texts/CatalogueText.h"

#include <cstdint>
#include <optional>
#include <string>

enum class ComputerLevel : std::int8_t { Weak = 1, Normal = 2, Strong = 3 };
inline constexpr ComputerLevel kComputerLevels[] = {ComputerLevel::Weak, ComputerLevel::Normal, ComputerLevel::Strong};

// The ID of a level's record: -1, -2, -3.
constexpr std::int16_t ComputerPlayerId(ComputerLevel level)
{
    return static_cast<std::int16_t>(-static_cast<int>(level));
}
// The lowest ID paging reaches in the two-player selection and the viewer.
inline constexpr std::int16_t kLowestComputerId = ComputerPlayerId(ComputerLevel::Strong);

// The level whose record has this ID, or nothing for a player's ID.
std::optional<ComputerLevel> ComputerLevelOfId(int id);

// The level's name, as it sits at the table: "COM（つよい）".
const CatalogueText& ComputerName(ComputerLevel level);

// What a screen reader hears of the computer's move, before the new total
// and any message: "COM（つよい）が 3行4列 ハートの5 をめくりました。", or
// "COM（つよい）がやめました。".
std::string ComputerMoveSpokenText(ComputerLevel level, const Outcome& outcome);
