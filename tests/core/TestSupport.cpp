#include "TestSupport.h"

#include "rules/TableDeal.h"
#include "rules/TurnRules.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& parent)
{
    std::string pattern = (std::filesystem::path(parent) / "flipstakes-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool FileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

GameFixture::GameFixture()
{
    state.settings = DefaultSettings(folder.path());
    BuildDeck(game, twoPlayer);
}

void GameFixture::startTwoPlayerGame(const std::string& first, const std::string& second)
{
    DealTwoPlayerTable(game, twoPlayer);
    state.browsedRecord = NewPlayerRecord(first, 0);
    FillSeat(state, 0);
    state.browsedRecord = NewPlayerRecord(second, 1);
    FillSeat(state, 1);
    state.seatsFilled = 2;
}

void GameFixture::startOnePlayerGame(const std::string& name)
{
    state.browsedRecord = NewPlayerRecord(name, 0);
    FillSeat(state, 0);
    DealOnePlayerTable(game, onePlayer);
}

void GameFixture::turnTwo(std::initializer_list<int> positions)
{
    for (int p : positions)
        TurnCard(game, twoPlayer, p);
}

void GameFixture::turnOne(std::initializer_list<int> positions)
{
    for (int p : positions)
        TurnCard(game, onePlayer, p);
}
