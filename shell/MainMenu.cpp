/*
 * Holds the main menu's logic apart from its window: which entry shows bold under the pointer,
 * where the arrow keys move the emphasis, and the reading and writing of settings at the start and
 * end of a run.
 */
#include "shell/MainMenu.h"

#include "shell/StrayTemporaryFiles.h"

std::array<bool, 5> MenuEmphasis(MenuEntry underPointer)
{
    std::array<bool, 5> bold{};
    if (underPointer != MenuEntry::None)
        bold[static_cast<int>(underPointer)] = true;
    return bold;
}

MenuEntry NextMenuEntry(MenuEntry from, bool down)
{
    constexpr int kShown = 4; // Battle, Record, Config, End
    const int index = static_cast<int>(from);
    // Single and None lie at index 4 and above, outside the four shown entries.
    if (index >= kShown)
        return down ? MenuEntry::Battle : MenuEntry::End;
    // Up adds 3, which is one step back modulo 4. From Battle (0) up gives (0+3)%4 = 3, End. From
    // End (3) down gives (3+1)%4 = 0, Battle.
    return static_cast<MenuEntry>((index + (down ? 1 : kShown - 1)) % kShown);
}

LoadedSettings MainMenuLoad(const std::string& programFolder, const std::string& dataFolder)
{
    RemoveStrayTemporaryFiles(dataFolder);
    return LoadSettings(programFolder, dataFolder);
}

std::optional<FailedWrite> MainMenuUnload(const std::string& dataFolder, const GameSettings& settings)
{
    return SaveSettings(dataFolder, settings);
}
