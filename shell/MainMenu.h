#pragma once
// The main menu frmCopyRight, the hub of a run: START deals a two-player
// table and opens the player selection, RECORD and OPTION open the record
// viewer and the card-back chooser, EXIT ends the program after a question.
// The entry under the mouse pointer is shown in bold.

#include "platform/AtomicFile.h"
#include "shell/SettingsFile.h"

#include <array>
#include <optional>
#include <string>

// The menu's five entries, in the order of MenuEmphasis; None is the
// window's own background.
enum class MenuEntry { Battle, Record, Config, End, Single, None };

// The bold state of the five entries after the pointer moved over one of
// them or over the background: only that entry is bold.
std::array<bool, 5> MenuEmphasis(MenuEntry underPointer);

// The entry the emphasis moves to from the keyboard: the next of the four
// shown entries down the menu (or up it), round from the last to the first.
// From no entry (or the hidden one), down leads to ＳＴＡＲＴ and up to ＥＸＩＴ.
MenuEntry NextMenuEntry(MenuEntry from, bool down);

// The menu's Load, once per run: the temporary files left by a run that died
// while saving are removed, then the settings are read (the window then
// opens the card sound, and the deck stands built from the start of the run).
LoadedSettings MainMenuLoad(const std::string& programFolder, const std::string& dataFolder);

// The program ends from the menu (ＥＸＩＴ answered はい, or the window
// closed): the settings are written; the failed write when they could not
// be. The window closes the card sound and ends the program.
std::optional<FailedWrite> MainMenuUnload(const std::string& dataFolder, const GameSettings& settings);
