#include "players/PlayerRegistration.h"

#include "rules/GameContext.h"

std::string WithoutDoubleQuotes(std::string_view name)
{
    std::string kept;
    for (char c : name) {
        if (c != '"')
            kept += c;
    }
    return kept;
}

bool RegisterPlayer(GameContext& game, const std::string& name)
{
    GameState& s = game.state;
    const PlayerRecord record = NewPlayerRecord(WithoutDoubleQuotes(name), s.browsedId);
    if (!WritePlayerRecord(game, record))
        return false;
    s.browsedRecord = record;
    if (s.browsedId == s.settings.nextPlayerId)
        AddCapped(s.settings.nextPlayerId, 1);
    SaveSettings(game);
    return true;
}
