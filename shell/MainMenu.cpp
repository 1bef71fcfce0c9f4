#include "shell/MainMenu.h"

#include "platform/ProgramFolder.h"
#include "rules/Deck.h"
#include "rules/GameContext.h"
#include "shell/SettingsFile.h"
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
    if (index >= kShown)
        return down ? MenuEntry::Battle : MenuEntry::End;
    return static_cast<MenuEntry>((index + (down ? 1 : kShown - 1)) % kShown);
}

void MainMenuLoad(GameContext& game, GameDriver& twoPlayerGame)
{
    RemoveStrayTemporaryFiles(game.dataFolder);
    LoadSettings(game);
    BuildDeck(game, twoPlayerGame);
}

void MainMenuExit(GameContext& game)
{
    if (!game.screen.askYesNo("終了します。よろしいですか？"))
        return;
    MainMenuUnload(game);
}

void MainMenuUnload(GameContext& game)
{
    game.screen.closeCardSound(CardSoundPath(game.programFolder));
    SaveSettings(game);
    game.screen.endProgram();
}
