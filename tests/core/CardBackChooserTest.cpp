/*
 * Exercises the card-back chooser, which reads a one-line set file (a count, then a quoted title)
 * from a set folder and fills the cells from that folder's numbered back pictures. On a take, it
 * stores the back and the set folder in the settings file. Each test builds a set under the
 * fixture's program folder with makeSet, then constructs a CardBackChooser over the fixture's
 * settings, folder, twoPlayer and chooserState. It then calls pickSet, followed by view,
 * cellTakesBack or takeBack. chooserState outlives each chooser and records the last set picked,
 * but a new chooser always opens with empty cells. Some tests move the working folder, and the
 * fixture moves it back when it is destroyed.
 */
#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "rules/TableDeal.h"
#include "rules/TurnRules.h"
#include "shell/CardBackChooser.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Adds set building, raw reads of the settings file and a chooserState shared across choosers to
// GameFixture, and remembers the working folder.
class CardBackChooserTest : public GameFixture {
protected:
    // Captured before any test can walk into a set folder with fs::current_path.
    CardBackChooserTest() : workingFolder_(fs::current_path()) {}
    // Puts the working folder back, because a refused take leaves it inside the set folder and the
    // next test would otherwise start there.
    ~CardBackChooserTest() override { fs::current_path(workingFolder_); }

    // A set folder under the program folder with a set file and the named
    // back pictures (their bytes do not matter to the chooser's core).
    std::string makeSet(const std::string& name, const std::string& setFile, const std::string& line,
        std::initializer_list<int> backs)
    {
        // The name may hold a slash, as in "card/standard", so create_directories makes every
        // level; the set file line is written exactly as given, and each back gets only a GIF
        // header.
        const std::string setFolder = folder.path() + "/" + name;
        fs::create_directories(setFolder);
        WriteFileBytes(setFolder + "/" + setFile, line);
        for (int i : backs)
            WriteFileBytes(setFolder + "/ura" + std::to_string(i) + ".gif", "GIF89a");
        return setFolder;
    }

    // Raw bytes, so a refused take can be shown to leave the file byte-for-byte as it was.
    std::string settingsFile() const { return ReadFileBytes(SettingsFilePath(folder.path())); }

    // The cell expected for back i: back("/p/three", 2) is a Back cell for "/p/three/ura2.gif".
    // setFolder is passed without a trailing slash, and the chooser supplies one.
    static CardBackCell back(const std::string& setFolder, int i)
    {
        return {CardBackCell::Kind::Back, setFolder + "/ura" + std::to_string(i) + ".gif"};
    }

    // On a successful pick it is overwritten with the folder plus a slash, the set file path, the
    // count and the untranslated title; a failed pick leaves it as it was.
    CardBackChooserState chooserState;

private:
    fs::path workingFolder_;
};

// The slash is added only when missing, so "/" stays "/", and a back path then joins directly:
// CardBackPicturePath("/", 2) gives "/ura2.gif".
TEST(CardSetFolderTest, AddsOneSlashUnlessTheFolderEndsInOne)
{
    EXPECT_EQ(CardSetFolder("/home/aki/sets/night"), "/home/aki/sets/night/");
    EXPECT_EQ(CardSetFolder("/home/aki/sets/night/"), "/home/aki/sets/night/");
    EXPECT_EQ(CardSetFolder("/"), "/") << "a set at the file system's root gets no second slash";
    EXPECT_EQ(CardBackPicturePath(CardSetFolder("/"), 2), "/ura2.gif");
}

// A screen reader hears the cells by their numbers from 1, and the back
// taken with its set's title.
TEST(CardBackSpokenTextTest, CellsByTheirNumbersAndTheBackTakenWithItsSet)
{
    // Indices count from 0 and are spoken from 1, so 0 is spoken as 1 and 6 as 7; a cell that
    // takes no back gets an extra suffix.
    EXPECT_EQ(CardBackCellSpokenName(0, true), "裏の絵 1");
    EXPECT_EQ(CardBackCellSpokenName(6, true), "裏の絵 7");
    EXPECT_EQ(CardBackCellSpokenName(2, false), "裏の絵 3 なし");
    EXPECT_EQ(BackTakenSpokenText("クラシックセット", 3), "クラシックセットの裏の絵 4 にしました");
}

TEST_F(CardBackChooserTest, OpensWithTheDesignTitleAndEmptyCellsWhateverSetIsInUse)
{
    // The state already names a five-back set, yet the chooser opens on the default view with the
    // standard title, and no cell can be taken until pickSet is called.
    chooserState = {"/sets/night/", "/sets/night/night.ura", 5, "夜"};
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    EXPECT_EQ(chooser.view(), OpeningChooserView());
    EXPECT_EQ(chooser.view().title, "スタンダードセット");
    for (int i = 0; i < kCardBackCells; ++i)
        EXPECT_FALSE(chooser.cellTakesBack(i)) << "cell " << i;
}

TEST_F(CardBackChooserTest, ASetWithThreeBacksFillsCellsZeroToTwoAndLeavesTheRest)
{
    // The seven-back set is picked between two picks of the three-back set, to show what a smaller
    // set leaves behind.
    const std::string seven = makeSet("seven", "seven.ura", "7,\"七枚\"\r\n", {0, 1, 2, 3, 4, 5, 6});
    const std::string three = makeSet("three", "three.ura", "3,\"三枚\"\r\n", {0, 1, 2});
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);

    ASSERT_TRUE(chooser.pickSet(three, "three.ura"));
    CardBackChooserView expected;
    expected.title = "三枚";
    for (int i = 0; i < 3; ++i)
        expected.cells[i] = back(three, i);
    // The expected cells 3 to 6 are left default-constructed, so the comparison requires them to
    // be empty.
    EXPECT_EQ(chooser.view(), expected) << "cells 3 to 6 stay empty";
    // The folder is stored with the added slash, and the file as folder, slash and name.
    EXPECT_EQ(chooserState, (CardBackChooserState{three + "/", three + "/three.ura", 3, "三枚"}));

    // Picking three after seven rewrites only cells 0 to 2. Cells 3 to 6 still show seven's
    // pictures, but cellTakesBack refuses them because each index is at or past the current count
    // of 3.
    ASSERT_TRUE(chooser.pickSet(seven, "seven.ura"));
    ASSERT_TRUE(chooser.pickSet(three, "three.ura"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chooser.view().cells[i], back(three, i));
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(chooser.view().cells[i], back(seven, i)) << "cell " << i << " keeps the earlier set's back";
        EXPECT_FALSE(chooser.cellTakesBack(i)) << "cell " << i << " shows no back of the picked set";
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(chooser.cellTakesBack(i));
}

TEST_F(CardBackChooserTest, TwoSetFilesInOneFolderShareThePicturesAndDifferInTitle)
{
    // Both set files share one folder, so their cells come from the same pictures and only the
    // titles differ.
    const std::string setFolder = makeSet("pair", "day.ura", "2,\"昼\"\r\n", {0, 1});
    WriteFileBytes(setFolder + "/night.ura", "2,\"夜\"\r\n");
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);

    ASSERT_TRUE(chooser.pickSet(setFolder, "day.ura"));
    const CardBackChooserView day = chooser.view();
    ASSERT_TRUE(chooser.pickSet(setFolder, "night.ura"));
    EXPECT_EQ(chooser.view().title, "夜");
    EXPECT_EQ(day.title, "昼");
    EXPECT_EQ(chooser.view().cells, day.cells);
    EXPECT_EQ(chooserState.backSetFile, setFolder + "/night.ura");
    EXPECT_EQ(chooserState.backSetFolder, setFolder + "/");
}

// The titles of the sets that come with the game are shown in the language
// of the run; the set file and what the chooser keeps stay as written, and
// any other set is titled as its file says.
TEST_F(CardBackChooserTest, TheSetsThatComeWithTheGameAreTitledInTheLanguageOfTheRun)
{
    const std::string setFolder = makeSet("shipped", "classic.ura", "2,\"クラシックセット\"\r\n", {0, 1});
    WriteFileBytes(setFolder + "/own.ura", "2,\"夜\"\r\n");
    // Only this one title under the "Chooser" context is translated; every other source comes back
    // unchanged.
    SetTranslateFunction([](const char* context, const char* source) {
        return std::string(context) == "Chooser" && std::string(source) == "クラシックセット" ? std::string("Classic set")
                                                                                           : std::string(source);
    });
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "classic.ura"));
    EXPECT_EQ(chooser.view().title, "Classic set");
    // The state keeps the title as the file wrote it, not the translated one.
    EXPECT_EQ(chooserState.backSetTitle, "クラシックセット");
    ASSERT_TRUE(chooser.pickSet(setFolder, "own.ura"));
    EXPECT_EQ(chooser.view().title, "夜");
    // Clearing the function shows titles as written again and keeps the translation from reaching
    // later tests.
    SetTranslateFunction(nullptr);
    ASSERT_TRUE(chooser.pickSet(setFolder, "classic.ura"));
    EXPECT_EQ(chooser.view().title, "クラシックセット");
}

TEST_F(CardBackChooserTest, ASetFileThatCannotBeReadLeavesTheChooserAsItWas)
{
    const std::string setFolder = makeSet("good", "good.ura", "2,\"良い\"\r\n", {0, 1});
    // Each line must fail to parse: there is no line, no title after the count, a non-numeric
    // count, or a count too large.
    const std::vector<std::pair<const char*, std::string>> badFiles = {
        {"an empty file", ""},
        {"no title", "3\r\n"},
        {"a count that is not a number", "\"three\",\"三\"\r\n"},
        {"a count past 16 bits", "40000,\"多すぎ\"\r\n"},
    };
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "good.ura"));
    const CardBackChooserView view = chooser.view();
    const CardBackChooserState state = chooserState;

    // A set file that does not exist fails in the same way.
    EXPECT_FALSE(chooser.pickSet(setFolder, "missing.ura")) << "a file that is not there";
    for (const auto& [name, line] : badFiles) {
        SCOPED_TRACE(name);
        // bad.ura is rewritten each round, so every failure is measured against the state left by
        // the good pick.
        WriteFileBytes(setFolder + "/bad.ura", line);
        EXPECT_FALSE(chooser.pickSet(setFolder, "bad.ura"));
        EXPECT_EQ(chooser.view(), view);
        EXPECT_EQ(chooserState, state);
        EXPECT_TRUE(chooser.cellTakesBack(1)) << "the set shown before can still be taken";
    }
}

TEST_F(CardBackChooserTest, ACountAboveSevenFillsTheSevenCells)
{
    // A count of 9 exceeds the seven cells. The state keeps 9, all seven cells are filled, and
    // index 7 is refused as a cell that does not exist even though it is below the count.
    const std::string setFolder = makeSet("many", "many.ura", "9,\"九枚\"\r\n", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "many.ura"));
    EXPECT_EQ(chooserState.backSetCount, 9);
    for (int i = 0; i < kCardBackCells; ++i) {
        EXPECT_EQ(chooser.view().cells[i], back(setFolder, i));
        EXPECT_TRUE(chooser.cellTakesBack(i));
    }
    EXPECT_FALSE(chooser.cellTakesBack(7));
}

TEST_F(CardBackChooserTest, AMissingBackShowsADrawnBackThatCannotBeTaken)
{
    // Backs 0 and 2 exist but back 1 does not, so cell 1 becomes a MissingBack that still carries
    // the path the picture would have.
    const std::string setFolder = makeSet("gap", "gap.ura", "3,\"欠け\"\r\n", {0, 2});
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "gap.ura"));
    EXPECT_EQ(chooser.view().cells[1], (CardBackCell{CardBackCell::Kind::MissingBack, setFolder + "/ura1.gif"}));
    EXPECT_TRUE(chooser.cellTakesBack(0));
    EXPECT_FALSE(chooser.cellTakesBack(1));
    EXPECT_TRUE(chooser.cellTakesBack(2));
}

TEST_F(CardBackChooserTest, APictureCheckDecidesWhichBacksCanBeShown)
{
    const std::string setFolder = makeSet("check", "check.ura", "2,\"検査\"\r\n", {0, 1});
    // The optional check decides showability by path alone, so ura1.gif counts as missing even
    // though the file exists.
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState,
        [](const std::string& path) { return path.ends_with("ura0.gif"); });
    ASSERT_TRUE(chooser.pickSet(setFolder, "check.ura"));
    EXPECT_EQ(chooser.view().cells[0].kind, CardBackCell::Kind::Back);
    EXPECT_EQ(chooser.view().cells[1].kind, CardBackCell::Kind::MissingBack) << "a file there but unreadable";
}

TEST_F(CardBackChooserTest, AClickOnACellThatShowsNoBackOfThePickedSetChangesNothing)
{
    const std::string setFolder = makeSet("gap", "gap.ura", "3,\"欠け\"\r\n", {0, 2});
    // Writes the settings first, so settingsFile has bytes to compare after each refused take.
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    const std::string fileBefore = settingsFile();
    const GameState stateBefore = state;
    const GameSettings settingsBefore = settings;
    // A refused take must report not taken with no messages, and must leave the game state, the
    // settings and the settings file alone.
    const auto unchanged = [&](const char* what, const CardBackChooser::TakenBack& taken) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(taken.taken);
        EXPECT_TRUE(taken.messages.empty());
        EXPECT_EQ(state, stateBefore);
        EXPECT_EQ(settings, settingsBefore);
        EXPECT_EQ(settingsFile(), fileBefore);
    };

    // The run still holds the set picked at an earlier opening, but this
    // opening's cells are empty.
    chooserState = {setFolder + "/", setFolder + "/gap.ura", 3, "欠け"};
    {
        CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
        for (int i = 0; i < kCardBackCells; ++i)
            unchanged("nothing picked yet in this opening", chooser.takeBack(i));
    }

    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "gap.ura"));
    // Cell 1 is refused as a MissingBack, cells 3 to 6 as at or past the count of 3, and -1 and 7
    // as out of range.
    unchanged("a missing picture", chooser.takeBack(1));
    for (int i : {3, 4, 5, 6})
        unchanged("a cell at or past the count", chooser.takeBack(i));
    for (int i : {-1, 7})
        unchanged("no such cell", chooser.takeBack(i));
}

TEST_F(CardBackChooserTest, ASetWhoseFolderTheSettingsCannotHoldGivesNoBackAndSaysWhy)
{
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    const std::string fileBefore = settingsFile();
    // Each name holds a double quote or a control character (newline, tab, 0x07, 0x7f). The
    // settings file quotes paths in double quotes and ends lines with CRLF, as the check further
    // down shows, so these folders are refused when a back is taken.
    for (const std::string name : {"My \"deck\"", "two\nlines", "tab\there", "bell\x07", "del\x7f"}) {
        SCOPED_TRACE(name);
        const std::string setFolder = makeSet(name, "odd.ura", "2,\"変な場所\"\r\n", {0, 1});
        // Walks into the set folder so the test can show that a refused take leaves the working
        // folder there.
        fs::current_path(setFolder);
        const GameState stateBefore = state;
        const GameSettings settingsBefore = settings;
        CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
        ASSERT_TRUE(chooser.pickSet(setFolder, "odd.ura")) << "the backs can be looked at";
        EXPECT_TRUE(chooser.cellTakesBack(1));
        const CardBackChooser::TakenBack taken = chooser.takeBack(1);
        EXPECT_FALSE(taken.taken) << "the chooser stays open";
        // There is exactly one message, and it names the folder with its trailing slash.
        EXPECT_EQ(taken.messages, std::vector<std::string>{UnstorableSetFolderMessage(setFolder + "/")});
        EXPECT_EQ(state, stateBefore);
        EXPECT_EQ(settings, settingsBefore);
        EXPECT_EQ(settingsFile(), fileBefore);
        EXPECT_EQ(fs::current_path(), fs::path(setFolder)) << "the working folder stays where the player walked";
    }
    // The message wording is checked once with an arbitrary folder.
    EXPECT_NE(UnstorableSetFolderMessage("/x/").find("改行"), std::string::npos);
}

TEST_F(CardBackChooserTest, TakingABackStoresItClosesTheChooserAndDealsTheTwoPlayerTableAfresh)
{
    const std::string setFolder = makeSet("washi", "washi.ura", "3,\"和紙セット\"\r\n", {0, 1, 2});
    const std::string newBack = setFolder + "/ura2.gif";
    // Starts a game with a turned card and a 12 to 7 score, so the fresh deal after the take is
    // visible.
    startTwoPlayerGame();
    turnTwo({CardAt(1, 5)});
    state.scores = {12, 7};
    fs::current_path(setFolder); // the folder list has walked there

    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(setFolder, "washi.ura"));
    const CardBackChooser::TakenBack taken = chooser.takeBack(2);
    ASSERT_TRUE(taken.taken) << "the chooser closes";
    EXPECT_TRUE(taken.messages.empty());
    // The file holds one CRLF-ended line: the quoted back path, the quoted set folder with its
    // slash, then 1.
    EXPECT_EQ(settingsFile(), "\"" + newBack + "\",\"" + setFolder + "/\",1\r\n") << "the settings are written";
    EXPECT_EQ(settings.cardBackPath, newBack);
    EXPECT_EQ(settings.cardFolder, setFolder + "/");
    // Unlike a refused take, a successful one moves the working folder back to the program folder.
    EXPECT_EQ(fs::current_path(), fs::path(folder.path())) << "the working folder is the program's folder again";

    // The fresh two-player table shows the new back on every cell.
    showTwo();
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    // Positions run from 1 to 52, and each shows the new back and accepts clicks.
    for (int p = 1; p <= 52; ++p) {
        EXPECT_EQ(screen.cell(GameKind::TwoPlayer, p).picture, (CellPicture{CellPicture::Kind::Back, newBack, {}}))
            << "position " << p;
        EXPECT_TRUE(screen.cell(GameKind::TwoPlayer, p).clickable);
    }

    // Two-player faces come from the new set's folder, one-player faces from card/.
    turnTwo({CardAt(2, 12)});
    // Two-player faces are built from the stored set folder plus card<n>.gif, while the one-player
    // game keeps the program folder's card/ faces but shows the new back.
    EXPECT_EQ(screen.cell(GameKind::TwoPlayer, CardAt(2, 12)).picture.path,
        setFolder + "/card" + std::to_string(CardAt(2, 12)) + ".gif");
    startOnePlayerGame();
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, 1).picture.path, newBack);
    turnOne({CardAt(3, 4)});
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, CardAt(3, 4)).picture.path,
        folder.path() + "/card/card" + std::to_string(CardAt(3, 4)) + ".gif");
}

TEST_F(CardBackChooserTest, BackOneOfTheStandardSetGivesExactlyTheDefaultSettings)
{
    // The standard set sits under card/standard in the program folder, with seven backs.
    const std::string standard = makeSet("card/standard", "standard.ura", "7,\"スタンダードセット\"\r\n",
        {0, 1, 2, 3, 4, 5, 6});
    // The settings start elsewhere, so matching the defaults proves the take rewrote them.
    settings = {"/elsewhere/ura0.gif", "/elsewhere/", 1};
    CardBackChooser chooser(settings, folder.path(), folder.path(), twoPlayer, chooserState);
    ASSERT_TRUE(chooser.pickSet(standard, "standard.ura"));
    // Cell 1, that is ura1.gif of the standard set, gives settings equal to DefaultSettings.
    ASSERT_TRUE(chooser.takeBack(1).taken);
    EXPECT_EQ(settings, DefaultSettings(folder.path()));
    // Reading the file back through LoadSettings yields the same defaults.
    EXPECT_EQ(LoadSettings(folder.path(), folder.path()).settings, DefaultSettings(folder.path()))
        << "and the file holds them";
}

} // namespace
