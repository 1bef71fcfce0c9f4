// The file of the game in progress: every game a session keeps reads back as
// the same value, its lines are those of the game's line format, a file that
// does not hold a game the rules can reach does not read, and a file of a
// later version is told apart.

#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "rules/TurnRules.h"
#include "shell/SavedGameFile.h"

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

// Suit and rank numbers for CardAt; a card's number is (suit - 1) x 13 + rank, so CardAt(H, 9) is
// 13 + 9 = 22, as the turn line below shows.
constexpr int S = 1, H = 2, D = 3;
constexpr int A = 1, K = 13;

class SavedGameFileTest : public GameFixture {
protected:
    // Pairs a game's state with the fixture's settings, which give the card back and card folder
    // written with it.
    SavedGame Kept(const Game& game) const { return SavedGameOf(game, settings); }

    // A two-player game in the middle of a turn: Player1 went bust with four
    // cards (their slots stay behind in the turn), Player2 has turned an Ace,
    // a 9 and a 5, whose total was counted again (25, then 15), which moved
    // the values between the slots.
    SavedGame TwoPlayerMidTurn()
    {
        startTwoPlayerGame("あきら", "ゆう");
        // Player1 turns 10 + 2 + 3 + 9 = 24, past 21, so this turn is the bust.
        turnTwo({CardAt(S, 10), CardAt(S, 2), CardAt(S, 3), CardAt(S, 9)});
        turnTwo({CardAt(S, A), CardAt(H, 9), CardAt(H, 5)});
        EXPECT_EQ(state.turnCardCount, 3);
        EXPECT_EQ(state.cardTotal, 15);
        EXPECT_EQ(state.currentPlayer, 2);
        // Counted first as 11, the Ace would leave 11 in the first slot; any other value there
        // shows the recount moved the values between the slots.
        EXPECT_NE(state.turnCards[0].value, 11) << "the recount moved the Ace's value to the last slot";
        return Kept(twoPlayer);
    }

    std::string file() const { return SavedGameFilePath(folder.path()); }

    // WriteSavedGame returns an empty value on success, so the read that follows only tests a file
    // that was written.
    SavedGameRead Written(const SavedGame& game)
    {
        EXPECT_FALSE(WriteSavedGame(folder.path(), game));
        return ReadSavedGame(folder.path());
    }
};

// The lines of a text, without their CR LF.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits at LF only, so a CR left at a line's end is dropped here; a last line without
    // a line break is still kept, and an empty text gives no lines.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every line gets CR LF, the last one too, which is how the game's own files end.
std::string TextOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The text with field `field` (0 is the label) of line `line` replaced.
std::string WithField(const std::string& text, std::size_t line, std::size_t field, const std::string& value)
{
    // Fields are cut at every comma and keep their quotes, so a new text field must bring its own
    // quotes. at() throws on a line or field out of range, which fails the test. For example,
    // field 2 of the scores line "\"scores\",2,0,12,..." set to "32768" gives
    // "\"scores\",2,32768,12,...".
    std::vector<std::string> lines = LinesOf(text);
    std::vector<std::string> fields;
    std::istringstream in(lines.at(line));
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    fields.at(field) = value;
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i)
        joined += (i ? "," : "") + fields[i];
    lines[line] = joined;
    return TextOf(lines);
}

TEST_F(SavedGameFileTest, EveryKindOfGameInProgressReadsBackAsTheSameValue)
{
    struct Case {
        const char* what;
        SavedGame game;
    };
    std::vector<Case> cases;
    cases.push_back({"a two-player turn with its Aces counted again", TwoPlayerMidTurn()});

    // Starts from the two-player case and pushes its values to the ends of a 16-bit number, where
    // a write or read that narrowed or lost the sign would show.
    SavedGame extremes = cases[0].game;
    extremes.state.scores = {-32768, 32767};
    extremes.state.turnPoints = -1;
    // A comma inside a name only reads back whole if the name's field is quoted.
    extremes.state.seats[0].playerName = "名前, with a comma　and a full-width space";
    extremes.state.seats[1].versusTotalScore = 32767;
    extremes.cardBackPath = "/tmp/\x83\x4a\x81\x5b\x83\x68/ura3.gif"; // a folder named in Shift-JIS
    extremes.cardFolder = "/tmp/\x83\x4a\x81\x5b\x83\x68/";
    cases.push_back({"extreme numbers, a name with a comma, paths in Shift-JIS bytes", extremes});

    startOnePlayerGame("ひかる");
    turnOne({CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)}); // a bust: 2 lives and the cards off the table
    turnOne({CardAt(S, K)});
    // Lives below zero are kept as they are, not raised to zero.
    onePlayer.state().lives = -1;
    cases.push_back({"a one-player game with its deal seed and lives below zero", Kept(onePlayer)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedGameRead read = Written(c.game);
        ASSERT_EQ(read.kind, SavedGameRead::Kind::Read);
        // The whole value is compared first, then the state alone, so a failure shows which part
        // differs.
        EXPECT_EQ(read.game, c.game);
        EXPECT_EQ(read.game.state, c.game.state) << "the state, compared as a value";
    }
    // A dealt seed that is not zero proves the round trip carried the seed, since a field dropped
    // and read back as zero would not match.
    EXPECT_NE(cases[2].game.state.dealSeed, 0);
}

TEST_F(SavedGameFileTest, TheFileIsLinesOfTheLineFormatUnderTheirLabels)
{
    const SavedGame game = TwoPlayerMidTurn();
    const std::string text = SavedGameText(game);
    ASSERT_TRUE(text.ends_with("\r\n"));
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "\"Flipstakes saved game\",1");
    EXPECT_EQ(lines[1], "\"game\",2,\"" + settings.cardBackPath + "\",\"" + settings.cardFolder + "\"");
    EXPECT_EQ(lines[2], "\"scores\",2,0,12,0,0,0") << "Player2 to move, with (24 - 21) x 4 from the bust";
    // Three cards turned, total 15. The recount moved the values: the Ace of
    // spades' slot holds 9, the 9 of hearts' 5, the 5 of hearts' 11; the
    // fourth slot still holds the 9 of spades of the bust; nine never used.
    std::string turn = "\"turn\",3,15,1,9,22,5,18,11,9,9";
    for (int slot = 4; slot < 13; ++slot)
        turn += ",0,0";
    EXPECT_EQ(lines[3], turn);
    // The board holds one triple per position: card number, face-up flag, on-table flag, with -1
    // for true and 0 for false.
    EXPECT_TRUE(lines[4].starts_with("\"board\",1,-1,-1,2,0,-1,3,0,-1,")) << lines[4];
    for (int seat = 0; seat < 2; ++seat) {
        const std::string record = PlayerRecordLine(game.state.seats[seat]).line();
        // A seat line is the seat's player record under a "seat" label, without the record's own
        // CR LF.
        EXPECT_EQ(lines[5 + seat], "\"seat\"," + record.substr(0, record.size() - 2));
    }
}

TEST_F(SavedGameFileTest, AFileThatHoldsNoGameTheRulesCanReachDoesNotRead)
{
    const std::string good = SavedGameText(TwoPlayerMidTurn());
    ASSERT_EQ(ParseSavedGame(good).kind, SavedGameRead::Kind::Read);
    std::vector<std::string> lines = LinesOf(good);
    auto without = [&](std::size_t index) {
        std::vector<std::string> rest = lines;
        rest.erase(rest.begin() + static_cast<long>(index));
        return TextOf(rest);
    };
    // Each case cuts, reorders or changes one field of a good file, so its failure to read comes
    // from that one change alone.
    const std::pair<const char*, std::string> cases[] = {
        {"an empty file", ""},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"another file's line", "\"名前\",3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"},
        {"another label", WithField(good, 0, 0, "\"Flipstakes saved gam\"")},
        {"version 0", WithField(good, 0, 1, "0")},
        {"a seat missing", without(6)},
        {"a line too many", good + lines[6] + "\r\n"},
        {"the lines out of order", TextOf({lines[0], lines[1], lines[3], lines[2], lines[4], lines[5], lines[6]})},
        {"three seats", WithField(good, 1, 1, "3")},
        {"one seat and two seat lines", WithField(good, 1, 1, "1")},
        {"Player3 to move", WithField(good, 2, 1, "3")},
        {"a score past 16 bits", WithField(good, 2, 2, "32768")},
        {"a score that is no number", WithField(good, 2, 2, "\"24\"")},
        {"a total the turn's cards do not make", WithField(good, 3, 2, "16")},
        {"a card turned that lies face down", WithField(good, 3, 1, "2")},
        {"a turn slot with a value no card has", WithField(good, 3, 4, "12")},
        {"a turn slot of a card never dealt", WithField(good, 3, 3, "53")},
        {"a card at two positions", WithField(good, 4, 4, "1")},
        {"a flag that is neither -1 nor 0", WithField(good, 4, 6, "1")},
        {"a card face up off the table", WithField(good, 4, 3, "0")},
        {"the same player in both seats", WithField(good, 6, 2, "0")},
        {"a seat's record cut short", WithField(good, 5, 31, "")},
    };
    // Every case must read as Unreadable, not as NoGame or NewerVersion.
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ParseSavedGame(text).kind, SavedGameRead::Kind::Unreadable) << text;
    }

    // States the rules never leave after a move.
    const SavedGame kept = TwoPlayerMidTurn();
    // Each state goes through SavedGameText, so its lines are well formed and the game's rules
    // alone must turn it down.
    const std::pair<const char*, std::function<void(GameState&)>> states[] = {
        {"no card left on the table: the game would be over",
            [](GameState& s) {
                for (int p = 1; p <= 52; ++p)
                    s.board[p].faceUp = s.board[p].onTable = false;
                s.turnCardCount = s.cardTotal = 0;
            }},
        {"a turn of 21, which would have ended",
            [](GameState& s) {
                // After the other cards are laid back face down, the 10 and the Ace of hearts make
                // 10 + 11 = 21.
                LayTurnedCardsBack(s.board);
                for (int p : {CardAt(H, 10), CardAt(H, A)})
                    s.board[p].faceUp = true;
                s.turnCards[0] = s.board[CardAt(H, 10)];
                s.turnCards[1] = s.board[CardAt(H, A)];
                s.turnCards[2] = Card{};
                s.turnCardCount = 2;
                s.cardTotal = 21;
            }},
        {"a turn of more cards than a turn can hold", [](GameState& s) { s.turnCardCount = 12; }},
    };
    for (const auto& [what, change] : states) {
        SCOPED_TRACE(what);
        SavedGame game = kept;
        change(game.state);
        EXPECT_EQ(ParseSavedGame(SavedGameText(game)).kind, SavedGameRead::Kind::Unreadable);
    }
}

TEST_F(SavedGameFileTest, AFileOfALaterVersionIsToldApartFromADamagedOne)
{
    const std::string good = SavedGameText(TwoPlayerMidTurn());
    // A version past 1 is NewerVersion whatever follows the first line, so nothing after the
    // header is checked. A version of -1, like 0, is Unreadable.
    EXPECT_EQ(ParseSavedGame(WithField(good, 0, 1, "2")).kind, SavedGameRead::Kind::NewerVersion);
    EXPECT_EQ(ParseSavedGame("\"Flipstakes saved game\",7,\"whatever\"\r\nanything\r\n").kind,
        SavedGameRead::Kind::NewerVersion);
    EXPECT_EQ(ParseSavedGame("\"Flipstakes saved game\",-1\r\n").kind, SavedGameRead::Kind::Unreadable);
}

TEST_F(SavedGameFileTest, TheFileIsReadOnlyWhenItIsThereAndWithinTheBound)
{
    EXPECT_EQ(ReadSavedGame(folder.path()).kind, SavedGameRead::Kind::NoGame);

    const std::string good = SavedGameText(TwoPlayerMidTurn());
    // Padding by the whole bound makes the file longer than it, however long the game's text is.
    WriteFileBytes(file(), good + std::string(kMaxReadBytes, ' '));
    EXPECT_EQ(ReadSavedGame(folder.path()).kind, SavedGameRead::Kind::Unreadable) << "longer than the bound";

    std::filesystem::remove(file());
    std::filesystem::create_directory(file());
    // A folder at the file's path counts as no game, not as an unreadable one.
    EXPECT_EQ(ReadSavedGame(folder.path()).kind, SavedGameRead::Kind::NoGame) << "a folder in the file's place";
    RemoveSavedGame(folder.path());
    EXPECT_TRUE(std::filesystem::is_directory(file())) << "a folder is never removed";
    const auto failed = WriteSavedGame(folder.path(), TwoPlayerMidTurn());
    ASSERT_TRUE(failed);
    // The failure names the path it could not write.
    EXPECT_EQ(failed->path, file());
}

} // namespace
