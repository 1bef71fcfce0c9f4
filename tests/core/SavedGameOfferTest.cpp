// What the next start finds of a game kept from an earlier run: the game to
// offer with its question, the game set aside with a message when it cannot
// go on (each kind, with what is left on disk), declining, and going on with
// the back it was played with.

#include "TestSupport.h"

#include "games/ComputerLevel.h"
#include "platform/ProgramFolder.h"
#include "shell/SavedGameFile.h"
#include "shell/SavedGameOffer.h"

#include <filesystem>
#include <functional>
#include <map>

namespace {

constexpr int S = 1, H = 2;

class SavedGameOfferTest : public GameFixture {
protected:
    SavedGameOfferTest()
    {
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("ゆう", 1)));
        EXPECT_FALSE(SaveSettings(folder.path(), settings));
    }

    // A two-player game kept after Player1's stop at 19 and two cards of
    // Player1's next turn.
    SavedGame keepTwoPlayerGame()
    {
        startTwoPlayerGame("あきら", "ゆう");
        GameSession session(twoPlayer, folder.path(), settings);
        for (Move move : {Move::turnCard(CardAt(S, 10)), Move::turnCard(CardAt(S, 9)), Move::stop(),
                 Move::turnCard(CardAt(H, 10)), Move::turnCard(CardAt(H, 2))}) {
            session.play(move);
            session.keep();
        }
        const SavedGameRead read = ReadSavedGame(folder.path());
        EXPECT_EQ(read.kind, SavedGameRead::Kind::Read);
        return read.game;
    }

    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    // Every file in the data folder and its bytes.
    std::map<std::string, std::string> filesOnDisk() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
};

TEST_F(SavedGameOfferTest, AKeptGameIsOfferedWithItsPlayersAndScores)
{
    EXPECT_EQ(LookForSavedGame(folder.path()).kind, SavedGameOffer::Kind::None);

    const SavedGame kept = keepTwoPlayerGame();
    const SavedGameOffer offer = LookForSavedGame(folder.path());
    ASSERT_EQ(offer.kind, SavedGameOffer::Kind::Offer);
    EXPECT_EQ(offer.game, kept);
    EXPECT_EQ(ResumeQuestion(offer.game), "途中のゲームがあります（あきら 3点、ゆう 0点）。続きをしますか？");

    startOnePlayerGame("ひかる");
    onePlayer.state().scores[0] = 42;
    onePlayer.state().lives = -1;
    EXPECT_EQ(ResumeQuestion(SavedGameOf(onePlayer, settings)),
        "途中の一人用のゲームがあります（ひかる 42点、残りライフ -1）。続きをしますか？");
}

TEST_F(SavedGameOfferTest, GoingOnTakesTheKeptStateAndTheBackItWasPlayedWith)
{
    const SavedGame kept = keepTwoPlayerGame();
    const std::string settingsFile = ReadFileBytes(SettingsFilePath(folder.path()));

    // A new run: another table dealt, the same back.
    twoPlayer.DealTwoPlayerTable();
    EXPECT_FALSE(ResumeSavedGame(kept, twoPlayer, settings, folder.path()));
    EXPECT_EQ(twoPlayer.state(), kept.state);
    EXPECT_EQ(ReadFileBytes(SettingsFilePath(folder.path())), settingsFile) << "the same back: nothing written";

    // Another back chosen since: the game goes on with its own, which is
    // the one in use again.
    settings.cardBackPath = folder.path() + "/card/washi/ura2.gif";
    settings.cardFolder = folder.path() + "/card/washi/";
    EXPECT_FALSE(ResumeSavedGame(kept, twoPlayer, settings, folder.path()));
    EXPECT_EQ(settings.cardBackPath, kept.cardBackPath);
    EXPECT_EQ(settings.cardFolder, kept.cardFolder);
    EXPECT_EQ(ReadFileBytes(SettingsFilePath(folder.path())), settingsFile);
    EXPECT_EQ(ReadSavedGame(folder.path()).game, kept) << "still kept until the next move";
}

TEST_F(SavedGameOfferTest, DecliningDropsTheKeptGameAndWritesNoRecord)
{
    keepTwoPlayerGame();
    std::map<std::string, std::string> before = filesOnDisk();
    DeclineSavedGame(folder.path());
    ASSERT_EQ(before.erase("Flipstakes.sav"), 1u);
    EXPECT_EQ(filesOnDisk(), before) << "the players and the settings as they were";
    EXPECT_EQ(LookForSavedGame(folder.path()).kind, SavedGameOffer::Kind::None);
}

TEST_F(SavedGameOfferTest, AKeptGameThatCannotGoOnIsSetAsideWithAMessageAndNothingElseIsLost)
{
    const std::string path = SavedGameFilePath(folder.path());
    const std::string good = SavedGameText(keepTwoPlayerGame());
    const std::string registered = ReadFileBytes(PlayerFilePath(folder.path(), 1));
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {"a file that does not read", [&] { WriteFileBytes(path, good.substr(0, 200)); },
            "途中のゲーム「" + path + "」は読めないファイルだったため、続けられません。同じフォルダに「Flipstakes.sav.unreadable」という名前で残しました。"},
        {"a file of a later version",
            [&] { WriteFileBytes(path, "\"Flipstakes saved game\",2\r\n\"game\",2,\"\",\"\"\r\n"); },
            "途中のゲーム「" + path + "」は新しい版の Flipstakes で保存されたため、続けられません。同じフォルダに「Flipstakes.sav.unreadable.2」という名前で残しました。"},
        {"a player whose file no longer reads",
            [&] {
                WriteFileBytes(path, good);
                WriteFileBytes(PlayerFilePath(folder.path(), 1), "\"ゆう\",1,0\r\n");
            },
            "途中のゲーム「" + path + "」は ID 1 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「Flipstakes.sav.unreadable.3」という名前で残しました。"},
        {"a player whose file is gone",
            [&] {
                WriteFileBytes(path, good);
                std::filesystem::remove(PlayerFilePath(folder.path(), 1));
            },
            "途中のゲーム「" + path + "」は ID 1 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「Flipstakes.sav.unreadable.4」という名前で残しました。"},
        {"a player's ID registered anew by another player",
            [&] {
                WriteFileBytes(path, good);
                EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あおい", 1)));
            },
            "途中のゲーム「" + path + "」は ID 1 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「Flipstakes.sav.unreadable.5」という名前で残しました。"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        c.make();
        const std::string bytes = ReadFileBytes(path);
        std::map<std::string, std::string> before = filesOnDisk();
        const SavedGameOffer offer = LookForSavedGame(folder.path());
        EXPECT_EQ(offer.kind, SavedGameOffer::Kind::SetAside);
        EXPECT_EQ(offer.message, c.message);
        // The file lies under its new name with its bytes; nothing else changed.
        const std::string movedTo
            = n == 1 ? "Flipstakes.sav.unreadable" : "Flipstakes.sav.unreadable." + std::to_string(n);
        before.erase("Flipstakes.sav");
        before[movedTo] = bytes;
        EXPECT_EQ(filesOnDisk(), before);
        EXPECT_EQ(LookForSavedGame(folder.path()).kind, SavedGameOffer::Kind::None) << "the next start finds none";
        WriteFileBytes(PlayerFilePath(folder.path(), 1), registered);
    }
}

TEST_F(SavedGameOfferTest, AGameAgainstTheComputerIsOfferedWithoutAFileOfItsLevelAndNamedInTheRunsLanguage)
{
    SavedGame kept = keepTwoPlayerGame();
    // Kept while the game ran in another language; the strong level has not
    // finished a game yet, so it has no file.
    kept.state.seats[1] = NewPlayerRecord("COM (strong)", ComputerPlayerId(ComputerLevel::Strong));
    ASSERT_FALSE(WriteSavedGame(folder.path(), kept));
    ASSERT_FALSE(std::filesystem::exists(PlayerFilePath(folder.path(), -3)));

    const SavedGameOffer offer = LookForSavedGame(folder.path());
    ASSERT_EQ(offer.kind, SavedGameOffer::Kind::Offer);
    EXPECT_EQ(offer.game.state.seats[1].playerName, "COM（つよい）");
    EXPECT_EQ(offer.game.state.seats[1].playerId, -3);
    EXPECT_EQ(ResumeQuestion(offer.game), "途中のゲームがあります（あきら 3点、COM（つよい） 0点）。続きをしますか？");

    // The computer never plays the one-player game: such a file did not
    // come from this game and is set aside.
    startOnePlayerGame("ひかる");
    SavedGame alone = SavedGameOf(onePlayer, settings);
    alone.state.seats[0] = NewPlayerRecord("COM（よわい）", ComputerPlayerId(ComputerLevel::Weak));
    ASSERT_FALSE(WriteSavedGame(folder.path(), alone));
    EXPECT_EQ(LookForSavedGame(folder.path()).kind, SavedGameOffer::Kind::SetAside);
}

TEST_F(SavedGameOfferTest, AKeptGameThatCannotBeMovedAsideSaysSo)
{
    keepTwoPlayerGame();
    const std::string path = SavedGameFilePath(folder.path());
    WriteFileBytes(path, "damaged");
    // Every name it could take is taken: the move gives up after a thousand.
    WriteFileBytes(path + ".unreadable", "");
    for (int n = 2; n <= 1000; ++n)
        WriteFileBytes(path + ".unreadable." + std::to_string(n), "");
    const SavedGameOffer offer = LookForSavedGame(folder.path());
    EXPECT_EQ(offer.kind, SavedGameOffer::Kind::SetAside);
    EXPECT_EQ(offer.message, "途中のゲーム「" + path + "」は続けられませんが、別の名前で残せませんでした。");
    EXPECT_EQ(ReadFileBytes(path), "damaged");
}

} // namespace
