/*
 * Reads card-set files, shows their backs in the chooser's cells and turns a click on a cell into
 * the settings' card back. pickSet fills the shared CardBackChooserState and the view, and records
 * how many cells hold the picked set. cellTakesBack checks a click against that count and the
 * cell's kind; takeBack then stores the back, saves the settings and deals the two-player table.
 * The state is held by reference, so a set picked in one opening is still known in the next, while
 * the view starts fresh with each chooser.
 */
#include "shell/CardBackChooser.h"

#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "games/TwoPlayerGame.h"
#include "shell/SaveFailedMessage.h"
#include "shell/SettingsFile.h"
#include "texts/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool FileIsPresent(const std::string& path)
{
    // The error_code overload keeps a failing check from throwing: any error counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string CardSetFolder(const std::string& listFolder)
{
    if (!listFolder.empty() && listFolder.back() == '/')
        return listFolder;
    return listFolder + "/";
}

bool ReadCardBackSet(const std::string& path, std::int16_t& count, std::string& title)
{
    auto file = DelimitedTextFile::read(path);
    // Reads into locals so that count and title stay untouched when the file or a field fails.
    std::int16_t readCount = 0;
    std::string readTitle;
    if (!file || !file->readNumber(readCount) || !file->readText(readTitle))
        return false;
    count = readCount;
    title = readTitle;
    return true;
}

namespace {

// A set's title as the chooser shows it: the sets that come with the game
// in the language of the run, any other as its set file names it.
std::string ShownSetTitle(const std::string& title)
{
    for (const CatalogueText* shipped : {&Texts::StandardSet, &Texts::ClassicSet, &Texts::WashiSet}) {
        // A title equal to a shipped set's source text is shown translated by Say; any other is
        // shown as written.
        if (title == shipped->source)
            return Say(*shipped);
    }
    return title;
}

} // namespace

CardBackChooserView OpeningChooserView()
{
    CardBackChooserView view;
    view.title = Say(Texts::StandardSet);
    return view;
}

std::string UnstorableSetFolderMessage(const std::string& setFolder)
{
    return Say(Texts::UnstorableSetFolder, {setFolder});
}

std::string CardBackCellSpokenName(int cell, bool showsBack)
{
    return Say(showsBack ? Texts::BackCell : Texts::EmptyBackCell, {std::to_string(cell + 1)});
}

std::string BackTakenSpokenText(const std::string& setTitle, int cell)
{
    return Say(Texts::BackTaken, {setTitle, CardBackCellSpokenName(cell, true)});
}

CardBackChooser::CardBackChooser(GameSettings& settings, std::string programFolder, std::string dataFolder,
    TwoPlayerGame& twoPlayerGame, CardBackChooserState& state, PictureCheck pictureReadable)
    : settings_(settings)
    , programFolder_(std::move(programFolder))
    , dataFolder_(std::move(dataFolder))
    , twoPlayerGame_(twoPlayerGame)
    , state_(state)
    , pictureReadable_(pictureReadable ? std::move(pictureReadable) : FileIsPresent)
{
}

bool CardBackChooser::pickSet(const std::string& listFolder, const std::string& fileName)
{
    const std::string folder = CardSetFolder(listFolder);
    const std::string file = folder + fileName;
    std::int16_t count = 0;
    std::string title;
    if (!ReadCardBackSet(file, count, title))
        return false;

    state_.backSetFolder = folder;
    state_.backSetFile = file;
    state_.backSetCount = count;
    state_.backSetTitle = title;

    view_.title = ShownSetTitle(title);
    // A count of 10 fills 7 cells and a negative count fills none; later cells keep their old
    // pictures, and cellsOfPickedSet_ keeps them from being taken.
    const int shown = std::clamp<int>(count, 0, kCardBackCells);
    for (int i = 0; i < shown; ++i) {
        const std::string path = CardBackPicturePath(folder, i);
        view_.cells[i] = {pictureReadable_(path) ? CardBackCell::Kind::Back : CardBackCell::Kind::MissingBack, path};
    }
    cellsOfPickedSet_ = shown;
    return true;
}

bool CardBackChooser::cellTakesBack(int cell) const
{
    return cell >= 0 && cell < cellsOfPickedSet_ && view_.cells[cell].kind == CardBackCell::Kind::Back;
}

CardBackChooser::TakenBack CardBackChooser::takeBack(int cell)
{
    TakenBack result;
    if (!cellTakesBack(cell))
        return result;
    // The settings file has no way to hold such a path: stored, it would
    // read back as another path, or not at all.
    if (!DelimitedTextFile::canHold(state_.backSetFolder)) {
        result.messages.push_back(UnstorableSetFolderMessage(state_.backSetFolder));
        return result;
    }
    // The settings change only after the folder has passed the check above, so a refused back
    // leaves them as they were.
    settings_.cardBackPath = CardBackPicturePath(state_.backSetFolder, cell);
    settings_.cardFolder = state_.backSetFolder;
    std::error_code ignored;
    std::filesystem::current_path(programFolder_, ignored);
    // A failed save adds its message but does not stop the deal, and the back still counts as
    // taken.
    if (const auto failed = SaveSettings(dataFolder_, settings_))
        result.messages.push_back(SaveFailedMessage(*failed));
    // The next game shows the new back.
    twoPlayerGame_.DealTwoPlayerTable();
    result.taken = true;
    return result;
}
