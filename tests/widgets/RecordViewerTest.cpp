// The record viewer frmRecord on screen: its labels at their places, a
// known player's statistics, paging over the IDs and the no-data display.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "qt/QtFonts.h"
#include "players/PlayerRecordFile.h"
#include "windows/frmRecord.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <filesystem>
#include <map>

namespace {

// Returns the label's text as a UTF-8 std::string, so EXPECT_EQ can compare it with the UTF-8
// literals below and print a readable failure.
std::string TextOf(const QLabel* label)
{
    return label->text().toStdString();
}

// Each test writes its player files first and then constructs frmRecord, which already shows ID 0
// once it exists.
class RecordViewerWindowTest : public WidgetFixture {
protected:
    // The settings are replaced with the defaults for this test's folder before any window exists.
    // Tests that page change nextPlayerId afterwards.
    RecordViewerWindowTest() { program->settings() = DefaultSettings(folder.path()); }

    // A true return from WritePlayerRecord counts as failure. The ASSERT leaves only this helper,
    // so the calling test goes on.
    void writePlayer(const PlayerRecord& record) { ASSERT_FALSE(WritePlayerRecord(program->dataFolder(), record)); }

    // Snapshots the folder as a map from file name to bytes. Only top-level regular files are
    // read, and subfolders are skipped, so comparing two snapshots shows any changed, added or
    // removed file.
    std::map<std::string, std::string> folderFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        }
        return files;
    }

    // Every value label a free ID shows as 0, hidden ones included.
    static std::vector<const QLabel*> valueLabels(const frmRecord& w)
    {
        // The ten statistic labels, the hidden one-player and versus columns included.
        std::vector<const QLabel*> labels = {w.lblCha1, w.lblCha2, w.lblHiScore1, w.lblHiScore2, w.lblAve1, w.lblAve,
            w.lblAve2, w.lblBonus1, w.lblBonus, w.lblBonus2};
        // Appends the solo, combined and versus hand rows in that order, one label per hand kind
        // each.
        for (const auto& row : {w.soloHandLabels(), w.handLabels(), w.versusHandLabels()})
            labels.insert(labels.end(), row.begin(), row.end());
        return labels;
    }
};

// Positions are given in twips and turned into pixels by TwipsPoint and TwipsSize, so every
// expected place below matches the twips layout.
TEST_F(RecordViewerWindowTest, StandsEveryLabelAtItsPlaceWithTheHiddenColumnsHidden)
{
    frmRecord w(*program);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("歴戦の記録"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed border";
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 192));
    // 7635 x 6735 twips less a Windows frame, widened to hold the line and
    // lengthened to hold the last hand row.
    EXPECT_EQ(w.size(), QSize(513, 449));
    // The centring check runs only when the platform reports a primary screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_EQ(w.geometry().center(), screen->availableGeometry().center());
    }

    // One expected label: its top-left corner in twips, whether it is shown, and its fixed text. A
    // null text marks a value label, whose content the other tests check.
    struct Place {
        const QLabel* label;
        int left, top;
        bool visible;
        const char* text;
    };
    const std::vector<Place> places = {
        {w.lblBack, 360, 480, true, "≪"}, {w.Label12, 1440, 240, true, "ID"},
        {w.lblNext, 6720, 480, true, "≫"}, {w.Label21, 1560, 720, false, "一人用"},
        {w.lblCha1, 2640, 720, false, nullptr}, {w.Label22, 1560, 1200, true, "二人用"},
        {w.lblCha2, 2640, 1200, true, nullptr}, {w.lblID, 1920, 240, true, nullptr},
        {w.lblPlayerName, 3000, 240, true, nullptr}, {w.lblBattle, 4200, 1200, true, nullptr},
        {w.Label14, 240, 1920, true, "項目名"}, {w.Label15, 2160, 1920, false, "一人用記録"},
        {w.Label16, 3360, 1920, true, "記録"}, {w.Label13, 4080, 1920, false, "二人用記録"},
        {w.Label2, 240, 2400, true, "最高得点"}, {w.lblHiScore1, 2160, 2400, false, nullptr},
        {w.lblHiScore2, 3240, 2400, true, nullptr}, {w.Label18, 240, 2760, true, "平均得点"},
        {w.lblAve1, 2160, 2760, false, nullptr}, {w.lblAve, 3240, 2760, true, nullptr},
        {w.lblAve2, 4080, 2760, false, nullptr}, {w.Label11, 240, 3120, true, "役がついた回数"},
        {w.lblBonus1, 2640, 3120, false, nullptr}, {w.lblBonus, 3720, 3120, true, nullptr},
        {w.lblBonus2, 4560, 3120, false, nullptr},
    };
    for (const Place& p : places) {
        // Names the label in any failure raised inside this loop.
        SCOPED_TRACE(p.label->objectName().toStdString());
        EXPECT_EQ(p.label->pos(), TwipsPoint(p.left, p.top));
        // isHidden is used rather than isVisible because the window is never shown here, and
        // isVisible would be false for every label.
        EXPECT_EQ(!p.label->isHidden(), p.visible);
        if (p.text) {
            EXPECT_EQ(TextOf(p.label), p.text);
        }
    }

    // The captions in table order. Label2 is missing from this list because it captions the 最高得点
    // row above.
    const QLabel* captions[kHandKindCount] = {
        w.Label1, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7, w.Label8, w.Label9, w.Label10};
    const char* const captionTexts[kHandKindCount] = {"ブラックジャック", "フらッシュ", "ハイカード", "スリーセブン",
        "ショートストレート", "ロイヤルショート", "フラッシュ", "フォーカード", "ロングストレート"};
    for (int k = 0; k < kHandKindCount; ++k) {
        SCOPED_TRACE(captionTexts[k]);
        // Hand rows start at 3480 twips and step 360. The ninth row (k = 8) stands at 3480 + 8 ×
        // 360 = 6360.
        const int top = 3480 + 360 * k;
        EXPECT_EQ(captions[k]->pos(), TwipsPoint(240, top));
        EXPECT_EQ(TextOf(captions[k]), captionTexts[k]);
        EXPECT_EQ(w.soloHandLabels()[k]->pos(), TwipsPoint(2640, top));
        EXPECT_EQ(w.handLabels()[k]->pos(), TwipsPoint(3720, top));
        EXPECT_EQ(w.versusHandLabels()[k]->pos(), TwipsPoint(4560, top));
        EXPECT_TRUE(w.soloHandLabels()[k]->isHidden());
        EXPECT_FALSE(w.handLabels()[k]->isHidden());
        EXPECT_TRUE(w.versusHandLabels()[k]->isHidden());
    }

    // The arrows stand in a single border, in the Mincho face; the top rows
    // and the table in the Gothic face; the numbers right-aligned.
    EXPECT_EQ(w.lblBack->size(), TwipsSize(615, 615));
    EXPECT_EQ(w.lblBack->frameShape(), QFrame::Box);
    EXPECT_EQ(w.lblNext->frameShape(), QFrame::Box);
    EXPECT_EQ(w.lblBack->font(), GameFont(GameFace::MsPMincho, 26.25));
    EXPECT_EQ(w.lblPlayerName->font(), GameFont(GameFace::MsPGothic, 14.25));
    EXPECT_EQ(w.lblCha2->font(), GameFont(GameFace::MsPGothic, 14.25));
    EXPECT_EQ(w.lblBJ->font(), GameFont(GameFace::MsPGothic, 11.25));
    EXPECT_EQ(w.Label10->font(), GameFont(GameFace::MsPGothic, 11.25));
    EXPECT_TRUE(w.lblCha2->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w.lblAve->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w.lblID->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(w.lblAve->autoFillBackground()) << "transparent labels";
    // The two points share y = 1680, so the rectangle is a horizontal line from x 120 to x 7560
    // twips.
    EXPECT_EQ(w.Line1->geometry(), QRect(TwipsPoint(120, 1680), TwipsPoint(7560, 1680)));
}

// Every field set below differs from a fresh record, so each label must read its own field.
TEST_F(RecordViewerWindowTest, ShowsAKnownPlayersStatisticsInEveryLabel)
{
    PlayerRecord r = NewPlayerRecord("あきら", 0);
    r.versusGames = 4;
    r.wins = 3;
    r.losses = 1;
    r.versusHighScore = 88;
    r.soloHighScore = 41;
    r.versusTotalScore = 200;
    r.versusAverage = 50;
    r.versusHands[static_cast<int>(HandKind::Blackjack)] = 2;
    r.soloHands[static_cast<int>(HandKind::Blackjack)] = 1;
    r.versusHands[static_cast<int>(HandKind::LongStraight)] = 1;
    writePlayer(r);

    frmRecord w(*program);
    EXPECT_EQ(TextOf(w.lblID), "0");
    EXPECT_EQ(TextOf(w.lblPlayerName), "あきら");
    EXPECT_EQ(TextOf(w.lblCha2), "4回");
    // A known player keeps the 回 unit even at zero, unlike the no-data display.
    EXPECT_EQ(TextOf(w.lblCha1), "0回");
    // Half-width digits here, where the no-data display uses full-width ones.
    EXPECT_EQ(TextOf(w.lblBattle), "3勝　1敗　0分");
    EXPECT_EQ(TextOf(w.lblHiScore2), "88");
    EXPECT_EQ(TextOf(w.lblHiScore1), "41");
    EXPECT_EQ(TextOf(w.lblAve), "50");
    EXPECT_EQ(TextOf(w.lblAve2), "50");
    EXPECT_EQ(TextOf(w.lblAve1), "0");
    EXPECT_EQ(TextOf(w.lblBJ), "3") << "both modes' Blackjacks together";
    EXPECT_EQ(TextOf(w.lblBJ1), "1");
    EXPECT_EQ(TextOf(w.lblBJ2), "2");
    EXPECT_EQ(TextOf(w.lblLS), "1");
    EXPECT_EQ(TextOf(w.lblFr), "0");
    // The versus hands (2 + 1) plus the one solo Blackjack give 4.
    EXPECT_EQ(TextOf(w.lblBonus), "4") << "every hand counted";
    EXPECT_EQ(TextOf(w.lblBonus1), "1");
    EXPECT_EQ(TextOf(w.lblBonus2), "3");
    // The record the viewer holds equals the one written, so it was read back whole.
    EXPECT_EQ(w.viewer().shown(), r);
}

// Only versusGames and versusTotalScore are set, so each expected average is their quotient. 50 /
// 3 shows as "16.66667", 25 / 2 as "12.5", and zero games as "0".
TEST_F(RecordViewerWindowTest, ShowsTheAverageInItsShortestForm)
{
    struct Player {
        const char* name;
        std::int16_t games;
        std::int16_t total;
        const char* average;
    };
    const std::vector<Player> players = {
        {"四回二百点", 4, 200, "50"},
        {"三回五十点", 3, 50, "16.66667"},
        {"二回二十五点", 2, 25, "12.5"},
        {"まだ零回", 0, 0, "0"},
    };
    for (std::size_t id = 0; id < players.size(); ++id) {
        PlayerRecord r = NewPlayerRecord(players[id].name, static_cast<std::int16_t>(id));
        r.versusGames = players[id].games;
        r.versusTotalScore = players[id].total;
        writePlayer(r);
    }
    // Paging stops at nextPlayerId, so setting it to 4 lets ≫ reach every written ID, 0 to 3.
    program->settings().nextPlayerId = static_cast<std::int16_t>(players.size());

    frmRecord w(*program);
    for (std::size_t id = 0; id < players.size(); ++id) {
        SCOPED_TRACE(players[id].name);
        EXPECT_EQ(TextOf(w.lblPlayerName), players[id].name);
        EXPECT_EQ(TextOf(w.lblAve), players[id].average);
        // std::to_string receives the int16 promoted to int, and the 回 unit follows.
        EXPECT_EQ(TextOf(w.lblCha2), std::to_string(players[id].games) + "回");
        // Moves to the next ID after the checks. The last click goes to ID 4, which is not
        // checked.
        Click(w.lblNext);
    }
}

TEST_F(RecordViewerWindowTest, WithoutPlayersShowsNoDataAndZerosWithoutTheCountsUnit)
{
    frmRecord w(*program);
    EXPECT_EQ(TextOf(w.lblID), "0");
    EXPECT_EQ(TextOf(w.lblPlayerName), "登録データなし");
    EXPECT_EQ(TextOf(w.lblBattle), "０勝　０敗　０分");
    for (const QLabel* label : valueLabels(w))
        EXPECT_EQ(TextOf(label), "0") << label->objectName().toStdString();
}

// Players are written at IDs 0 and 2, leaving ID 1 free in between.
TEST_F(RecordViewerWindowTest, PagesOverTheComputersLevelsAndIdsZeroToNextPlayerIdAndStopsAtBothEnds)
{
    program->settings().nextPlayerId = 2;
    PlayerRecord first = NewPlayerRecord("あきら", 0);
    first.versusGames = 5;
    first.wins = 2;
    writePlayer(first);
    writePlayer(NewPlayerRecord("ひかる", 2));

    frmRecord w(*program);
    EXPECT_EQ(TextOf(w.lblPlayerName), "あきら");
    EXPECT_EQ(TextOf(w.lblCha2), "5回");
    // Below ID 0, the computer's levels, each with its record.
    Click(w.lblBack);
    EXPECT_EQ(TextOf(w.lblID), "-1");
    EXPECT_EQ(TextOf(w.lblPlayerName), "COM（よわい）");
    EXPECT_EQ(TextOf(w.lblCha2), "0回");
    EXPECT_EQ(TextOf(w.lblBattle), "0勝　0敗　0分");
    // Three more ≪ from -1 reach -2, then -3, then stay at -3. This shows that -3 is the lower
    // bound.
    Click(w.lblBack);
    Click(w.lblBack);
    Click(w.lblBack);
    EXPECT_EQ(TextOf(w.lblID), "-3") << "≪ at the strongest level changes nothing";
    EXPECT_EQ(TextOf(w.lblPlayerName), "COM（つよい）");
    // Three ≫ from -3 return to ID 0.
    for (int i = 0; i < 3; ++i)
        Click(w.lblNext);
    EXPECT_EQ(TextOf(w.lblID), "0");
    EXPECT_EQ(TextOf(w.lblPlayerName), "あきら");

    // ID 1 has no file, so the no-data display appears between two registered players.
    Click(w.lblNext);
    EXPECT_EQ(TextOf(w.lblID), "1");
    EXPECT_EQ(TextOf(w.lblPlayerName), "登録データなし");
    EXPECT_EQ(TextOf(w.lblBattle), "０勝　０敗　０分");
    for (const QLabel* label : valueLabels(w))
        EXPECT_EQ(TextOf(label), "0") << label->objectName().toStdString();

    Click(w.lblNext);
    EXPECT_EQ(TextOf(w.lblID), "2");
    EXPECT_EQ(TextOf(w.lblPlayerName), "ひかる");
    Click(w.lblNext);
    EXPECT_EQ(TextOf(w.lblID), "2") << "≫ at nextPlayerId changes nothing";
    EXPECT_EQ(w.viewer().browsedId(), 2);

    // Two ≪ from ID 2 cross the free ID 1 back to 0. Its battle line shows its two wins again.
    Click(w.lblBack);
    Click(w.lblBack);
    EXPECT_EQ(TextOf(w.lblPlayerName), "あきら");
    EXPECT_EQ(TextOf(w.lblBattle), "2勝　0敗　0分");
}

TEST_F(RecordViewerWindowTest, OpensModallyAndNeverWritesAFile)
{
    program->settings().nextPlayerId = 3;
    // The settings file is saved so it is part of the snapshot as well.
    ASSERT_FALSE(SaveSettings(program->dataFolder(), program->settings()));
    writePlayer(NewPlayerRecord("あきら", 0));
    writePlayer(NewPlayerRecord("ゆう", 2));
    const auto before = folderFiles();

    bool wasModal = false;
    // The script runs while the dialog is in its modal loop. Starting at 0, four ≫ reach 1, 2, 3
    // and then stay at 3. Four ≪ then reach -1, and one ≫ returns to 0, so the script crosses a
    // free ID, the upper stop and a computer level.
    modal.dialogs["frmRecord"].push_back([&](QDialog& d) {
        auto& w = dynamic_cast<frmRecord&>(d);
        wasModal = w.isModal() && w.isVisible();
        for (int i = 0; i < 4; ++i)
            Click(w.lblNext);
        for (int i = 0; i < 4; ++i)
            Click(w.lblBack);
        Click(w.lblNext);
    });
    {
        frmRecord w(*program);
        ExecModal(w);
    }
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmRecord"});
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(folderFiles(), before) << "every file byte for byte as it was, and no new one";
    // No message box opened while browsing.
    EXPECT_TRUE(modal.said.empty());
}

} // namespace
