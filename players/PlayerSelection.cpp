#include "players/PlayerSelection.h"

#include "players/PlayerRecordFile.h"
#include "rules/GameContext.h"
#include "rules/GameDriver.h"

PlayerSelection::PlayerSelection(GameContext& game, GameDriver& driver) : game_(game), driver_(driver) {}

void PlayerSelection::load()
{
    GameState& s = game_.state;
    s.seats[0].playerId = kNoPlayerSeatedId;
    s.seatsFilled = 0;
    s.browsedId = 0;
    if (ReadPlayerRecord(game_, 0))
        showBrowsedPlayer();
    else
        showNoPlayer();
}

std::string SelectionSpokenText(const SelectionView& view)
{
    std::string text = "ID " + view.id + " " + view.playerName + " " + view.battle + " 最高得点 " + view.hiScore;
    if (!view.selectEnabled)
        text += view.joinupEnabled ? "。登録されていないので決定できません" : "。選ばれているので決定できません";
    return text;
}

namespace {

std::string SeatName(int seat, int seatCount)
{
    if (seatCount == 1)
        return "プレイヤー";
    return seat == 0 ? "プレイヤー１" : "プレイヤー２";
}

} // namespace

std::string SeatPromptSpokenText(int seat, int seatCount)
{
    return SeatName(seat, seatCount) + "を選んでください";
}

std::string SeatTakenSpokenText(int seat, int seatCount, const std::string& name)
{
    return SeatName(seat, seatCount) + "は " + name + " に決まりました";
}

int PlayerSelection::seatToFill() const
{
    return game_.state.seatsFilled;
}

int PlayerSelection::seatCount() const
{
    return driver_.seatCount();
}

void PlayerSelection::back()
{
    if (game_.state.browsedId == 0)
        return;
    step(false);
}

void PlayerSelection::next()
{
    const GameState& s = game_.state;
    if (s.browsedId + 1 > s.settings.nextPlayerId)
        return;
    // The one-player selection never passes ID 61.
    if (s.browsedId >= driver_.lastSelectableId())
        return;
    step(true);
}

void PlayerSelection::step(bool forward)
{
    GameState& s = game_.state;
    s.browsedId = static_cast<std::int16_t>(s.browsedId + (forward ? 1 : -1));
    if (!ReadPlayerRecord(game_, s.browsedId)) {
        showNoPlayer();
        return;
    }
    showBrowsedPlayer();
    // The player already in seat 0 cannot take seat 1 as well.
    if (s.seats[0].playerId == s.browsedRecord.playerId) {
        view_.selectEnabled = false;
        view_.selectYellow = forward;
    } else {
        view_.selectEnabled = true;
        view_.selectYellow = false;
    }
}

bool PlayerSelection::select()
{
    GameState& s = game_.state;
    if (!view_.selectEnabled)
        return false;
    if (driver_.seatCount() == 1) {
        // The one seat is always seat 0: seatsFilled stays 0 and 決定 keeps
        // its state, for the window closes at once.
        FillSeat(s, 0);
        driver_.playersSeated();
        return true;
    }
    FillSeat(s, s.seatsFilled);
    s.seatsFilled += 1;
    view_.selectEnabled = false;
    if (s.seatsFilled < driver_.seatCount())
        return false;
    driver_.playersSeated();
    return true;
}

void PlayerSelection::showRegisteredPlayer()
{
    showBrowsedPlayer();
    // The player found where a registration was asked for may be the one
    // in seat 0, should the file say so.
    if (game_.state.seats[0].playerId == game_.state.browsedRecord.playerId)
        view_.selectEnabled = false;
}

void PlayerSelection::showBrowsedPlayer()
{
    const PlayerRecord& record = game_.state.browsedRecord;
    view_.joinupEnabled = false;
    view_.selectEnabled = true;
    view_.playerName = record.playerName;
    view_.id = std::to_string(game_.state.browsedId);
    view_.battle = std::to_string(record.wins) + "勝　" + std::to_string(record.losses) + "負　"
        + std::to_string(record.draws) + "分";
    view_.hiScore = std::to_string(record.versusHighScore);
}

void PlayerSelection::showNoPlayer()
{
    view_.selectEnabled = false;
    view_.joinupEnabled = true;
    view_.playerName = "登録データなし";
    view_.id = std::to_string(game_.state.browsedId);
    view_.battle = "０勝　０負　０分";
    view_.hiScore = "0";
}
