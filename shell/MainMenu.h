#pragma once
// The main menu frmCopyRight, the hub of a run: START deals a two-player
// table and opens the player selection, RECORD and OPTION open the record
// viewer and the card-back chooser, EXIT ends the program after a question.
// The entry under the mouse pointer is shown in bold.

#include <array>

struct GameContext;
class GameDriver;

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
// while saving are removed, then the settings are read and the deck is built
// (which opens the card sound and touches the two-player game's table).
void MainMenuLoad(GameContext& game, GameDriver& twoPlayerGame);

// "ＥＸＩＴ": asks, and on Yes closes the card sound, writes the settings and
// ends the program.
void MainMenuExit(GameContext& game);

// The menu window is closed: no question; the card sound is closed, the
// settings are written and the program ends.
void MainMenuUnload(GameContext& game);
