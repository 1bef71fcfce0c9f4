/*
 * Checks how the record viewer turns stored player files into display labels and spoken text, and
 * how it pages between IDs. Each fixture test writes player files into a temporary program folder,
 * builds a RecordViewer on that folder and the settings, calls load(), and then pages with next()
 * and back(). Every view is compared label by label with the expected strings. A free or
 * unreadable ID yields the no-data view. Computer levels sit below ID 0, and paging is bounded by
 * the strongest level and by settings.nextPlayerId. The free functions ShortestSingleText and
 * AverageScore are tested on their own, since they produce the average labels.
 */
#include "TestSupport.h"

#include "players/PlayerRecordFile.h"
#include "players/RecordViewer.h"

#include <filesystem>
#include <map>

namespace {

class RecordViewerTest : public ::testing::Test {
protected:
    // WritePlayerRecord returns a failure only when the write fails, so an empty result means the
    // file was written.
    void writePlayer(const PlayerRecord& record) { ASSERT_FALSE(WritePlayerRecord(folder.path(), record)); }

    // Every file of the program folder with its bytes.
    std::map<std::string, std::string> folderFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }

    // A free or unreadable ID shows the name 登録データなし and every count as a bare "0", without the 回
    // a loaded player's game counts carry.
    static RecordView noDataView(const std::string& id)
    {
        RecordView v;
        v.id = id;
        v.playerName = "登録データなし";
        v.battle = "０勝　０敗　０分";
        for (std::string* label : {&v.soloGames, &v.versusGames, &v.soloHighScore, &v.versusHighScore,
                 &v.soloAverage, &v.average, &v.versusAverage, &v.soloHandTotal, &v.handTotal,
                 &v.versusHandTotal}) {
            *label = "0";
        }
        v.soloHands.fill("0");
        v.hands.fill("0");
        v.versusHands.fill("0");
        return v;
    }

    // A player with 4 two-player games, 200 points in all, and hands in
    // both modes: 2 Blackjacks in two-player games and 1 in the one-player game.
    static PlayerRecord veteran()
    {
        PlayerRecord r = NewPlayerRecord("あきら", 0);
        r.versusGames = 4;
        r.wins = 3;
        r.losses = 1;
        r.draws = 0;
        r.soloHighScore = 41;
        r.versusHighScore = 88;
        r.versusTotalScore = 200;
        r.versusAverage = 50;
        r.versusHands = {2, 0, 1, 0, 3, 0, 0, 1, 0};
        r.soloHands = {1, 4, 0, 0, 0, 2, 5, 0, 6};
        return r;
    }

    TempFolder folder;
    GameSettings settings = DefaultSettings(folder.path());
};

// At most seven significant digits: 12345678 prints as 12345680, and 1/65534 prints positionally
// as 0.00001525925. Negative zero prints as plain "0".
TEST(ShortestSingleTextTest, ShowsAtMostSevenSignificantDigitsWithoutExponentOrTrailingZeros)
{
    const std::vector<std::pair<float, std::string>> cases = {
        {50.0f, "50"},
        {12.5f, "12.5"},
        {50.0f / 3.0f, "16.66667"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {0.5f, "0.5"},
        {32767.0f, "32767"},
        {65534.0f, "65534"},
        {65534.0f / 3.0f, "21844.67"},
        {1.0f / 65534.0f, "0.00001525925"},
        {12345678.0f, "12345680"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShortestSingleText(value), text);
    }
}

// Both totals are added and divided by both game counts: (10+15)/(1+1) gives 12.5. 32767+32767
// gives 65534, past 16 bits, yet over 2 games it still shows 32767. With no games the average is
// "0", even when points are stored.
TEST(AverageScoreTest, DividesBothTotalsByBothGameCountsInSinglePrecision)
{
    struct Case {
        const char* name;
        std::int16_t soloGames, versusGames, soloTotal, versusTotal;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"4 games, 200 points", 0, 4, 0, 200, "50"},
        {"3 games, 50 points", 0, 3, 0, 50, "16.66667"},
        {"no games yet", 0, 0, 0, 0, "0"},
        {"no games but points", 0, 0, 0, 7, "0"},
        {"one-player figures count too", 1, 1, 10, 15, "12.5"},
        {"totals past 16 bits together", 0, 2, 32767, 32767, "32767"},
        {"totals past 16 bits over three games", 1, 2, 32767, 32767, "21844.67"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord r;
        r.soloGames = c.soloGames;
        r.versusGames = c.versusGames;
        r.soloTotalScore = c.soloTotal;
        r.versusTotalScore = c.versusTotal;
        EXPECT_EQ(ShortestSingleText(AverageScore(r)), c.shown);
    }
}

// A loaded player shows "0回" even for zero one-player games, and average 200/4 gives "50".
TEST_F(RecordViewerTest, ShowsEveryLabelOfAKnownPlayerHiddenColumnsIncluded)
{
    const PlayerRecord r = veteran();
    writePlayer(r);
    RecordViewer viewer(folder.path(), settings);
    viewer.load();

    RecordView expected;
    expected.id = "0";
    expected.playerName = "あきら";
    expected.soloGames = "0回";
    expected.versusGames = "4回";
    expected.battle = "3勝　1敗　0分";
    expected.soloHighScore = "41";
    expected.versusHighScore = "88";
    expected.soloAverage = "0";
    expected.average = "50";
    expected.versusAverage = "50";
    expected.soloHandTotal = "18";
    expected.versusHandTotal = "7";
    expected.handTotal = "25";
    expected.soloHands = {"1", "4", "0", "0", "0", "2", "5", "0", "6"};
    expected.versusHands = {"2", "0", "1", "0", "3", "0", "0", "1", "0"};
    expected.hands = {"3", "4", "1", "0", "3", "2", "5", "1", "6"};
    EXPECT_EQ(viewer.view(), expected);
    EXPECT_EQ(viewer.shown(), r) << "the record is shown from a copy of it, whole";
}

// After each page a screen reader hears the statistics the viewer shows,
// the hands only where one was made; a focused value, its caption with it.
TEST_F(RecordViewerTest, TheSpokenPageSaysTheVisibleStatisticsAndTheHandsMade)
{
    settings.nextPlayerId = 1;
    writePlayer(veteran());
    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    // Only the two-player figures are spoken. The hand with a count of 0 (the fourth slot) is left
    // out, while the combined total of 25 is still said.
    EXPECT_EQ(RecordSpokenText(viewer.view()),
        "ID 0 あきら 二人用 4回 3勝　1敗　0分 最高得点 88 平均得点 50 役がついた回数 25 ブラックジャック 3 "
        "フらッシュ 4 ハイカード 1 ショートストレート 3 ロイヤルショート 2 フラッシュ 5 フォーカード 1 "
        "ロングストレート 6");
    viewer.next();
    // A free ID's game count is spoken as a bare 0, with no 回.
    EXPECT_EQ(RecordSpokenText(viewer.view()),
        "ID 1 登録データなし 二人用 0 ０勝　０敗　０分 最高得点 0 平均得点 0 役がついた回数 0");
    EXPECT_EQ(RecordStatisticSpokenName("最高得点", "160"), "最高得点 160");
}

TEST_F(RecordViewerTest, TheHiddenPerModeAveragesShowTheStoredFields)
{
    PlayerRecord r = NewPlayerRecord("ゆう", 0);
    r.versusGames = 3;
    r.versusTotalScore = 50;
    // Only the shown average is computed, as 50/3 giving 16.66667. The two per-mode labels show
    // the stored fields as they are, 16 and 9.
    r.versusAverage = 16;
    r.soloAverage = 9; // as stored, even though nothing sets it
    writePlayer(r);
    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    EXPECT_EQ(viewer.view().average, "16.66667");
    EXPECT_EQ(viewer.view().versusAverage, "16");
    EXPECT_EQ(viewer.view().soloAverage, "9");
    EXPECT_EQ(viewer.view().versusGames, "3回");
}

TEST_F(RecordViewerTest, WithNoPlayerFilesOpensOnIdZeroWithTheNoDataDisplay)
{
    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    EXPECT_EQ(viewer.browsedId(), 0);
    EXPECT_EQ(viewer.view(), noDataView("0"));
    EXPECT_EQ(viewer.view().versusGames, "0") << "no 回 after a free ID's count";
    // With no record read, shown() stays a default PlayerRecord.
    EXPECT_EQ(viewer.shown(), PlayerRecord{}) << "a failed read shows no record";
}

TEST_F(RecordViewerTest, PagesFromIdZeroToNextPlayerIdAndNoFurther)
{
    settings.nextPlayerId = 2;
    PlayerRecord first = veteran();
    PlayerRecord third = NewPlayerRecord("ひかる", 2);
    third.versusGames = 5;
    writePlayer(first);
    writePlayer(third);

    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    EXPECT_EQ(viewer.view().playerName, "あきら");

    viewer.next();
    EXPECT_EQ(viewer.browsedId(), 1);
    // Moving from a loaded player to a free ID must reset every label, not just the name.
    EXPECT_EQ(viewer.view(), noDataView("1")) << "a free ID replaces every label of the player before";

    viewer.next();
    EXPECT_EQ(viewer.browsedId(), 2);
    EXPECT_EQ(viewer.view().playerName, "ひかる");
    EXPECT_EQ(viewer.view().id, "2");
    EXPECT_EQ(viewer.view().versusGames, "5回");
    EXPECT_EQ(viewer.view().average, "0") << "5 seatings without a finished game's points";
    EXPECT_EQ(viewer.shown(), third);

    const RecordView atTheEnd = viewer.view();
    viewer.next();
    // nextPlayerId is the last ID reachable, so ≫ there leaves both the ID and the view unchanged.
    EXPECT_EQ(viewer.browsedId(), 2) << "≫ at nextPlayerId changes nothing";
    EXPECT_EQ(viewer.view(), atTheEnd);

    viewer.back();
    viewer.back();
    EXPECT_EQ(viewer.browsedId(), 0);
    EXPECT_EQ(viewer.view().playerName, "あきら");
    EXPECT_EQ(viewer.shown(), first);
}

TEST_F(RecordViewerTest, BelowIdZeroEachLevelOfTheComputerShowsItsRecordDownToTheStrongest)
{
    PlayerRecord normal = NewPlayerRecord("COM（ふつう）", -2);
    normal.versusGames = 4;
    normal.wins = 1;
    normal.losses = 3;
    normal.versusTotalScore = 300;
    normal.versusHighScore = 120;
    normal.versusHands[static_cast<int>(HandKind::Blackjack)] = 2;
    writePlayer(normal);

    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    // The computer levels lie below ID 0: -1 is the weakest and -3 the strongest, where ≪ stops.
    viewer.back();
    EXPECT_EQ(viewer.browsedId(), -1);
    // With no file for -1, the level is still shown by its own name, with zeros.
    EXPECT_EQ(RecordSpokenText(viewer.view()),
        "ID -1 COM（よわい） 二人用 0回 0勝　0敗　0分 最高得点 0 平均得点 0 役がついた回数 0")
        << "a level without a file yet: its record of zeros";
    viewer.back();
    // The average is 300/4, so 75, and only the Blackjack count is spoken because it is the one
    // hand made.
    EXPECT_EQ(RecordSpokenText(viewer.view()),
        "ID -2 COM（ふつう） 二人用 4回 1勝　3敗　0分 最高得点 120 平均得点 75 役がついた回数 2 ブラックジャック 2");
    viewer.back();
    EXPECT_EQ(viewer.view().playerName, "COM（つよい）");
    viewer.back();
    EXPECT_EQ(viewer.browsedId(), -3) << "≪ at the strongest level changes nothing";
    EXPECT_EQ(viewer.view().id, "-3");
}

TEST_F(RecordViewerTest, AnUnreadableFileShowsNoDataAndPagingGoesOnFromThere)
{
    settings.nextPlayerId = 3;
    // A record cut short after a few fields cannot be parsed, so ID 1 shows the no-data view and
    // paging carries on to ID 2.
    WriteFileBytes(PlayerFilePath(folder.path(), 1), "\"かけた\",1,0,0\r\n");
    PlayerRecord r = NewPlayerRecord("つばさ", 2);
    writePlayer(r);
    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    viewer.next();
    EXPECT_EQ(viewer.view(), noDataView("1"));
    viewer.next();
    EXPECT_EQ(viewer.view().playerName, "つばさ");
}

TEST_F(RecordViewerTest, PagingNeverWritesAFile)
{
    settings.nextPlayerId = 3;
    // The settings file is saved first so that it is part of the before-snapshot too.
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    writePlayer(veteran());
    writePlayer(NewPlayerRecord("ひかる", 2));
    WriteFileBytes(PlayerFilePath(folder.path(), 3), "broken");
    const auto before = folderFiles();

    RecordViewer viewer(folder.path(), settings);
    viewer.load();
    // Five steps from 0 reach ID 3, the broken file at nextPlayerId, and stop there. Five steps
    // back then pass 2, 1 and 0 and reach the computer levels -1 and -2, which have no files. None
    // of these steps may create or rewrite a file.
    for (int i = 0; i < 5; ++i)
        viewer.next();
    for (int i = 0; i < 5; ++i)
        viewer.back();
    EXPECT_EQ(folderFiles(), before);
}

} // namespace
