/*
 * Pages a selection window through IDs and seats players. Each step reads the record at the new ID
 * (the computer's record for a level's negative ID, the player file otherwise) into
 * state_.browsedRecord, and showBrowsedPlayer or showNoPlayer refills view_. Its selectEnabled
 * then gates select, which copies the browsed record into the next seat with FillSeat. load puts
 * the kNoPlayerSeatedId sentinel in seat 0, and step and showRegisteredPlayer compare the shown
 * player against it.
 */
#include "players/PlayerSelection.h"

#include "games/ComputerLevel.h"
#include "players/ComputerRecord.h"
#include "players/PlayerRecordFile.h"
#include "rules/Int16.h"
#include "texts/Catalogue.h"

#include <optional>
#include <utility>

void FillSeat(SelectionState& state, int seat)
{
    // Only the seat's copy is raised; browsedRecord keeps versusGames as it was read.
    state.seats[seat] = state.browsedRecord;
    AddCapped(state.seats[seat].versusGames, 1);
}

SelectionView DesignSelectionView()
{
    SelectionView view;
    view.id = Say(Texts::IdDesign);
    view.playerName = Say(Texts::PlayerNameDesign);
    view.battle = Say(Texts::BattleDesign);
    view.hiScore = Say(Texts::HighScoreDesign);
    return view;
}

std::string SelectionSpokenText(const SelectionView& view)
{
    const std::string shown = Say(Texts::ShownPlayer, {view.id, view.playerName, view.battle, view.hiScore});
    if (view.selectEnabled)
        return shown;
    // The reason is chosen in order. joinupEnabled is set only by showNoPlayer, so it marks a free
    // ID. Otherwise secondComputer tells a second level of the computer apart from the player
    // already in seat 0.
    if (view.joinupEnabled)
        return Say(Texts::CannotSelectFree, {shown});
    return Say(view.secondComputer ? Texts::CannotSelectSecondComputer : Texts::CannotSelectSeated, {shown});
}

namespace {

std::string SeatName(int seat, int seatCount)
{
    if (seatCount == 1)
        return Say(Texts::SeatOfOne);
    // A one-seat game has its own wording whatever seat is asked; otherwise seat 0 is SeatOne and
    // any other seat SeatTwo.
    return Say(seat == 0 ? Texts::SeatOne : Texts::SeatTwo);
}

} // namespace

std::string SeatPromptSpokenText(int seat, int seatCount)
{
    return Say(Texts::ChooseSeat, {SeatName(seat, seatCount)});
}

std::string SeatTakenSpokenText(int seat, int seatCount, const std::string& name)
{
    return Say(Texts::SeatTaken, {SeatName(seat, seatCount), name});
}

std::string SeatTakenThenPromptSpokenText(int seat, int seatCount, const std::string& name)
{
    // The prompt names seat + 1: after seat 0 of a two-seat game it asks for seat 1.
    return Say(Texts::SeatTakenThenChoose,
        {SeatTakenSpokenText(seat, seatCount, name), SeatPromptSpokenText(seat + 1, seatCount)});
}

PlayerSelection::PlayerSelection(std::string dataFolder, const GameSettings& settings, int seatCount,
    int firstSelectableId, int lastSelectableId)
    : dataFolder_(std::move(dataFolder))
    , settings_(settings)
    , seatCount_(seatCount)
    , firstSelectableId_(firstSelectableId)
    , lastSelectableId_(lastSelectableId)
{
}

void PlayerSelection::load()
{
    // Seat 0 takes the sentinel so that no browsed record matches it. ID 0 is shown without step's
    // seat checks, which the sentinel makes needless.
    state_.seats[0].playerId = kNoPlayerSeatedId;
    state_.seatsFilled = 0;
    state_.browsedId = 0;
    if (auto record = ReadPlayerRecord(dataFolder_, 0)) {
        state_.browsedRecord = *record;
        showBrowsedPlayer();
    } else {
        showNoPlayer();
    }
}

void PlayerSelection::back()
{
    // Below ID 0 lie the computer's levels, where the game has them.
    if (state_.browsedId <= firstSelectableId_)
        return;
    step(false);
}

void PlayerSelection::next()
{
    // nextPlayerId itself can be reached, so its free ID can be registered: with next ID 5, ≫
    // moves from 4 to 5 and then stops there, as 6 > 5.
    if (state_.browsedId + 1 > settings_.nextPlayerId)
        return;
    // The one-player selection never passes ID 61.
    if (state_.browsedId >= lastSelectableId_)
        return;
    step(true);
}

void PlayerSelection::step(bool forward)
{
    SelectionState& s = state_;
    s.browsedId = static_cast<std::int16_t>(s.browsedId + (forward ? 1 : -1));
    // A level of the computer always has its record, of zeros until its
    // first game.
    const auto level = s.browsedId < 0 ? ComputerLevelOfId(s.browsedId) : std::nullopt;
    // A negative ID that is not a level falls through to ReadPlayerRecord, as does every ID from
    // 0.
    const std::optional<PlayerRecord> record
        = level ? std::optional(ReadComputerRecord(dataFolder_, *level)) : ReadPlayerRecord(dataFolder_, s.browsedId);
    if (!record) {
        showNoPlayer();
        return;
    }
    s.browsedRecord = *record;
    showBrowsedPlayer();
    // The player already in seat 0 cannot take seat 1 as well, nor can a
    // level of the computer play against the computer.
    if (s.seats[0].playerId == s.browsedRecord.playerId) {
        view_.selectEnabled = false;
        view_.selectYellow = forward;
    } else if (level && ComputerLevelOfId(s.seats[0].playerId)) {
        view_.selectEnabled = false;
        view_.selectYellow = false;
        view_.secondComputer = true;
    } else {
        view_.selectEnabled = true;
        view_.selectYellow = false;
    }
}

bool PlayerSelection::select()
{
    SelectionState& s = state_;
    if (!view_.selectEnabled)
        return false;
    // SetAsideUnreadableComputerRecord runs for a level before it is seated; the seat still takes
    // the record already read.
    if (s.browsedId < 0) {
        if (const auto level = ComputerLevelOfId(s.browsedId))
            SetAsideUnreadableComputerRecord(dataFolder_, *level);
    }
    if (seatCount_ == 1) {
        // The one seat is always seat 0: seatsFilled stays 0 and 決定 keeps
        // its state, for the window closes at once.
        FillSeat(s, 0);
        return true;
    }
    // With two seats, the first 決定 fills seat 0 and returns false (1 < 2), and the second fills
    // seat 1 and returns true. 決定 stays disabled until the next page, so one shown player cannot
    // take both seats.
    FillSeat(s, s.seatsFilled);
    s.seatsFilled += 1;
    view_.selectEnabled = false;
    return s.seatsFilled >= seatCount_;
}

void PlayerSelection::showRegisteredPlayer(const PlayerRecord& record)
{
    // The ID label keeps browsedId; only the record and the labels it feeds change.
    state_.browsedRecord = record;
    showBrowsedPlayer();
    // The player found where a registration was asked for may be the one
    // in seat 0, should the file say so.
    if (state_.seats[0].playerId == state_.browsedRecord.playerId)
        view_.selectEnabled = false;
}

void PlayerSelection::showBrowsedPlayer()
{
    // Resets the flags that step may then override; selectYellow is left as it was. The ID label
    // comes from browsedId, not from the record's playerId.
    const PlayerRecord& record = state_.browsedRecord;
    view_.joinupEnabled = false;
    view_.selectEnabled = true;
    view_.secondComputer = false;
    view_.playerName = record.playerName;
    view_.id = std::to_string(state_.browsedId);
    view_.battle = Say(Texts::Battle,
        {std::to_string(record.wins), std::to_string(record.losses), std::to_string(record.draws)});
    view_.hiScore = std::to_string(record.versusHighScore);
}

void PlayerSelection::showNoPlayer()
{
    view_.selectEnabled = false;
    view_.secondComputer = false;
    view_.joinupEnabled = true;
    view_.playerName = Say(Texts::NoPlayer);
    view_.id = std::to_string(state_.browsedId);
    view_.battle = Say(Texts::NoBattle);
    view_.hiScore = std::to_string(0);
}
