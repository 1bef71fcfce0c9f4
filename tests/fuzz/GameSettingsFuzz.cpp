// Fuzz target: the settings file. Whatever the start of a run takes from it
// (the file's values, or the defaults when it does not read) is saved the
// way the game saves it and must load again unchanged.

#include "FuzzSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SettingsFile.h"

namespace {

std::string Describe(const GameSettings& settings)
{
    return Quoted(settings.cardBackPath) + ", " + Quoted(settings.cardFolder) + ", "
        + std::to_string(settings.nextPlayerId);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame fuzz;
    GameContext& game = fuzz.game;
    const std::string_view input = Bytes(data, size);
    const std::string path = SettingsFilePath(game.dataFolder);
    PutFile(path, input);

    game.state.settings = {};
    LoadSettings(game);
    const GameSettings loaded = game.state.settings;
    Require(SaveSettings(game), "the settings could not be saved: " + fuzz.screen.lastMessage, input);
    game.state.settings = {};
    LoadSettings(game);
    Require(game.state.settings == loaded,
        "loaded as " + Describe(loaded) + ", loaded again as " + Describe(game.state.settings), input);
    RemoveFile(path);
    return 0;
}
