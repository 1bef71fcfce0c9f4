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
    static FuzzGame game;
    const std::string_view input = Bytes(data, size);
    const std::string path = SettingsFilePath(game.dataFolder);
    PutFile(path, input);

    const GameSettings loaded = LoadSettings(game.programFolder, game.dataFolder).settings;
    const auto failed = SaveSettings(game.dataFolder, loaded);
    Require(!failed, "the settings could not be saved to " + (failed ? failed->path : std::string()), input);
    const GameSettings again = LoadSettings(game.programFolder, game.dataFolder).settings;
    Require(again == loaded, "loaded as " + Describe(loaded) + ", loaded again as " + Describe(again), input);
    RemoveFile(path);
    return 0;
}
