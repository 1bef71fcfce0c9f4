#include "shell/CardBackChooser.h"

#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "rules/GameContext.h"
#include "rules/TableDeal.h"
#include "shell/SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool FileIsPresent(const std::string& path)
{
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
    std::int16_t readCount = 0;
    std::string readTitle;
    if (!file || !file->readNumber(readCount) || !file->readText(readTitle))
        return false;
    count = readCount;
    title = readTitle;
    return true;
}

std::string UnstorableSetFolderMessage(const std::string& setFolder)
{
    return "「" + setFolder + "」の名前には設定に書き込めない文字（\" や改行など）が入っているため、"
           "このフォルダのカードは選べません。";
}

std::string CardBackCellSpokenName(int cell, bool showsBack)
{
    return "裏の絵 " + std::to_string(cell + 1) + (showsBack ? "" : " なし");
}

std::string BackTakenSpokenText(const std::string& setTitle, int cell)
{
    return setTitle + "の" + CardBackCellSpokenName(cell, true) + " にしました";
}

CardBackChooser::CardBackChooser(
    GameContext& game, GameDriver& twoPlayerGame, CardBackChooserState& state, PictureCheck pictureReadable)
    : game_(game)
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

    view_.title = title;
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

bool CardBackChooser::takeBack(int cell, const std::function<void()>& closeChooser)
{
    if (!cellTakesBack(cell))
        return false;
    // The settings file has no way to hold such a path: stored, it would
    // read back as another path, or not at all.
    if (!DelimitedTextFile::canHold(state_.backSetFolder)) {
        game_.screen.showMessage(UnstorableSetFolderMessage(state_.backSetFolder));
        return false;
    }
    GameSettings& settings = game_.state.settings;
    settings.cardBackPath = CardBackPicturePath(state_.backSetFolder, cell);
    settings.cardFolder = state_.backSetFolder;
    std::error_code ignored;
    std::filesystem::current_path(game_.programFolder, ignored);
    SaveSettings(game_);
    if (closeChooser)
        closeChooser();
    DealTwoPlayerTable(game_, twoPlayerGame_);
    return true;
}
