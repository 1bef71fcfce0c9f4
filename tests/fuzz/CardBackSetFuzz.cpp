// Fuzz target: a card-set file (*.ura) as the card-back chooser picks it. A
// set that reads is written again in the game's line format and must read
// again to the same count and title; the chooser shows what was read.

#include "FuzzSupport.h"

#include "platform/DelimitedTextFile.h"
#include "shell/CardBackChooser.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame game;
    const std::string_view input = Bytes(data, size);
    const std::string folder = CardSetFolder(game.dataFolder);
    PutFile(folder + "input.ura", input);

    std::int16_t count = 0;
    std::string title;
    const bool read = ReadCardBackSet(folder + "input.ura", count, title);

    CardBackChooserState chooserState;
    CardBackChooser chooser(game.settings, game.programFolder, game.dataFolder, game.twoPlayer, chooserState,
        [](const std::string&) { return true; });
    Require(chooser.pickSet(game.dataFolder, "input.ura") == read, "the chooser and the reader disagree", input);
    if (read) {
        Require(chooser.view().title == title && chooserState.backSetCount == count,
            "the chooser shows another set than was read", input);
        const int shown = std::clamp<int>(count, 0, kCardBackCells);
        for (int cell = 0; cell < kCardBackCells; ++cell)
            Require(chooser.cellTakesBack(cell) == (cell < shown), "cell " + std::to_string(cell) + " is wrong", input);

        DelimitedTextFile line;
        line.addNumber(count).addText(title);
        Require(line.write(folder + "written.ura"), "the set could not be written", input);
        std::int16_t countAgain = -1;
        std::string titleAgain;
        Require(ReadCardBackSet(folder + "written.ura", countAgain, titleAgain),
            "the written set " + Quoted(line.line()) + " does not read", input);
        Require(countAgain == count && titleAgain == title,
            "read as " + std::to_string(count) + ", " + Quoted(title) + ", read again as "
                + std::to_string(countAgain) + ", " + Quoted(titleAgain),
            input);
        RemoveFile(folder + "written.ura");
    }
    RemoveFile(folder + "input.ura");
    return 0;
}
