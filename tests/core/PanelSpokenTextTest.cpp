#include "TestSupport.h"

#include "games/PanelSpokenText.h"

namespace {

// What Orca reads of the game windows' panels: it reads a label by its
// name alone, so each name carries the label's value.
TEST(PanelSpokenTextTest, EachLabelSaysWhatItIsAndTheValueItShows)
{
    const std::pair<std::string, std::string> cases[] = {
        {CardTotalSpokenName("0"), "カードの合計 0"},
        {CardTotalSpokenName("20"), "カードの合計 20"},
        {CardTotalSpokenText("21"), "合計 21"},
        {PlayerSpokenName(0, "Aoi", true), "プレイヤー１ Aoi 手番"},
        {PlayerSpokenName(0, "Aoi", false), "プレイヤー１ Aoi"},
        {PlayerSpokenName(1, "Ken", true), "プレイヤー２ Ken 手番"},
        {PlayerSpokenName(1, "あきら", false), "プレイヤー２ あきら"},
        {ScoreSpokenName("Aoi", "94"), "Aoi 94点"},
        {ScoreSpokenName("Ken", "-3"), "Ken -3点"},
        {OnePlayerSpokenName("ひかる"), "ひかる 手番"},
        {LivesSpokenName("5"), "残りライフ 5"},
    };
    for (const auto& [spoken, expected] : cases)
        EXPECT_EQ(spoken, expected);
}

TEST(PanelSpokenTextTest, TheTurnNamesThePlayerToMoveAndBothScoresInSeatOrder)
{
    const std::array<std::string, 2> names = {"Aoi", "Ken"};
    EXPECT_EQ(TurnSpokenText(names, {"94", "24"}, 1), "Kenの番です。Aoi 94点、Ken 24点");
    EXPECT_EQ(TurnSpokenText(names, {"0", "0"}, 0), "Aoiの番です。Aoi 0点、Ken 0点");
    EXPECT_EQ(SeatsSpokenText(names), "プレイヤー１ Aoi、プレイヤー２ Ken");
    EXPECT_EQ(OnePlayerSpokenText("ひかる", "12", "3"), "ひかる 12点、残りライフ 3");
}

// The end of a game, as a listener needs it: the winner by name and both
// final scores, the 30 of the last card included.
TEST(PanelSpokenTextTest, TheEndNamesTheWinnerAndBothFinalScores)
{
    const std::array<std::string, 2> names = {"Aoi", "Ken"};
    EXPECT_EQ(GameResultSpokenText(names, {94, 140}), "Kenの勝ちです。Aoi 94点、Ken 140点");
    EXPECT_EQ(GameResultSpokenText(names, {141, 140}), "Aoiの勝ちです。Aoi 141点、Ken 140点");
    EXPECT_EQ(GameResultSpokenText(names, {100, 100}), "引き分けです。Aoi 100点、Ken 100点");
    EXPECT_EQ(OnePlayerResultSpokenText("ひかる", "120"), "ゲームが終わりました。ひかる 120点");
}

} // namespace
