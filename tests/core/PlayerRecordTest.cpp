/*
 * Tests the player files: the file name built from an ID, the one-line text of a quoted name
 * followed by 30 comma-separated numbers, round trips of every field, and the rejection of
 * malformed files. It also covers reading Shift-JIS files, the name length limit on reading and on
 * registration, FillSeat's copy and game count, and a failed write. Each test works in the
 * fixture's folder and reads back through read(), which fills browsed the way a selection page
 * does. Writes go through WritePlayerRecord, whose empty result means success.
 */
#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "players/PlayerRegistration.h"
#include "players/PlayerSelection.h"
#include "shell/SaveFailedMessage.h"

#include <cerrno>
#include <filesystem>

namespace {

class PlayerRecordTest : public GameFixture {
protected:
    // Reads the player file of id into browsed, as a selection's page does;
    // false, with browsed left as it was, when no record reads there.
    bool read(std::int16_t id)
    {
        const auto record = ReadPlayerRecord(folder.path(), id);
        if (record)
            browsed = *record;
        return record.has_value();
    }

    // Holds the last record read() found. Tests preset it to another player to show that a failed
    // read leaves it unchanged.
    PlayerRecord browsed;
};

TEST_F(PlayerRecordTest, FilesAreNamedAfterTheId)
{
    // The ID is written in decimal with no padding and no separator after "Flipstakes", so ID 12
    // gives Flipstakes12.tsd.
    EXPECT_EQ(PlayerFilePath("/games/flip", 0), "/games/flip/Flipstakes0.tsd");
    EXPECT_EQ(PlayerFilePath("/games/flip", 12), "/games/flip/Flipstakes12.tsd");
}

TEST_F(PlayerRecordTest, ANewPlayerIsOneLineOfNameIdAnd29Zeros)
{
    // WritePlayerRecord returns an empty value on success, so ASSERT_FALSE checks that the write
    // worked; on failure the value carries what SaveFailedMessage needs, as the last test shows.
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("名前", 3)));
    // The line is the name in double quotes, the ID 3, then 29 zeros, all comma-separated and
    // ended by CRLF.
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes3.tsd"),
        "\"名前\",3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    ASSERT_TRUE(read(3));
    EXPECT_EQ(browsed, NewPlayerRecord("名前", 3));
}

TEST_F(PlayerRecordTest, EveryFieldRoundTripsInItsPlace)
{
    PlayerRecord record;
    record.playerName = "山田, 太郎　二世";
    record.playerId = 7;
    std::int16_t next = 1;
    // Gives the eleven totals the values 1 to 11 in file order, so a field written to the wrong
    // column shows up as a wrong number in the expected line.
    for (auto* field : {&record.soloGames, &record.versusGames, &record.wins, &record.losses, &record.draws,
             &record.soloHighScore, &record.versusHighScore, &record.soloTotalScore, &record.versusTotalScore,
             &record.soloAverage, &record.versusAverage})
        *field = next++;
    // versusHands takes 12 to 20 and soloHands takes -21 to -29 (nine counters each), so 11 + 9 +
    // 9 makes the 29 numbers after the ID and negative values are covered.
    for (auto& counter : record.versusHands)
        counter = next++;
    for (auto& counter : record.soloHands)
        counter = static_cast<std::int16_t>(-(next++));
    // Overrides one counter at each end of the int16 range: soloHands[8], which held -29, becomes
    // 32767, and versusHands[0], which held 12, becomes -32768.
    record.soloHands[8] = 32767;
    record.versusHands[0] = -32768;

    ASSERT_FALSE(WritePlayerRecord(folder.path(), record));
    // The order is name, ID, the eleven totals, versusHands, then soloHands: versusHands comes
    // first, as the -32768 in the thirteenth column shows.
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes7.tsd"),
        "\"山田, 太郎　二世\",7,1,2,3,4,5,6,7,8,9,10,11,-32768,13,14,15,16,17,18,19,20,-21,-22,-23,-24,-25,-26,-27,"
        "-28,32767\r\n");
    ASSERT_TRUE(read(7));
    EXPECT_EQ(browsed, record);
}

TEST_F(PlayerRecordTest, AnUnreadableFileMeansNoPlayerAndLeavesTheBrowsedRecord)
{
    // zeros29 is ",0" repeated 29 times, and the cases trim it so the changed numbers take the
    // place of zeros. For example, substr(4) drops two zeros to make room for "0,32768", and
    // substr(2) drops one for -32769 or "x".
    const std::string zeros29 = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const std::vector<std::pair<const char*, std::string>> files = {
        {"an empty file", ""},
        {"a line that ends before the 31st field", "\"短い\",4,0,0,0\r\n"},
        {"a number above 32767", "\"大きい\",4,0,32768" + zeros29.substr(4) + "\r\n"},
        {"a number below -32768", "\"小さい\",4,-32769" + zeros29.substr(2) + "\r\n"},
        {"a number field that is text", "\"文字\",4,\"x\"" + zeros29.substr(2) + "\r\n"},
        {"an empty number field", "\"空\",4," + zeros29.substr(3) + "\r\n"},
        // Written back as "a"b" it would read as a.
        {"an unquoted name holding a double quote", "a\"b,4" + zeros29 + "\r\n"},
        {"a name with more after its closing quote", "\"a\"b\",4" + zeros29 + "\r\n"},
        {"a name cut by a line break", "\"山田\r\n太郎\",4" + zeros29 + "\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Every case overwrites the same ID 4 file, so only the current case's bytes are read.
        WriteFileBytes(folder.path() + "/Flipstakes4.tsd", bytes);
        // Presets browsed to a different player, so the check after the read proves a failed read
        // does not touch it.
        browsed = NewPlayerRecord("前の人", 2);
        EXPECT_FALSE(read(4));
        EXPECT_EQ(browsed, NewPlayerRecord("前の人", 2));
    }
    // No file was ever written for ID 9, and a missing file reads as no player, just like a bad
    // one.
    EXPECT_FALSE(read(9)) << "no file at all";
}

TEST_F(PlayerRecordTest, FilesFromAJapaneseWindowsSystemReadInShiftJis)
{
    // "名前　太郎" in Shift-JIS, numbers separated by blanks as well as commas, LF only.
    std::string bytes = "\"\x96\xbc\x91\x4f\x81\x40\x91\xbe\x98\x59\", 5";
    // The 29 numbers are 0 to 28, each written after ", ", so soloGames, the first of them, is 0
    // and soloHands[8], the last, is 28.
    for (int i = 0; i < 29; ++i)
        bytes += ", " + std::to_string(i);
    // Ends the line with LF alone, not the CRLF the game writes.
    bytes += "\n";
    WriteFileBytes(folder.path() + "/Flipstakes5.tsd", bytes);
    ASSERT_TRUE(read(5));
    EXPECT_EQ(browsed.playerName, "名前　太郎");
    EXPECT_EQ(browsed.playerId, 5);
    EXPECT_EQ(browsed.soloGames, 0);
    EXPECT_EQ(browsed.soloHands[8], 28);
}

TEST_F(PlayerRecordTest, TheEncodingIsJudgedOnTheRecordsLineAlone)
{
    // A stray byte after a UTF-8 record does not turn the record into Shift-JIS.
    const std::string record = "\"名前\",3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    // Each tail adds bytes after the record's CRLF, or after a bare LF; whatever follows the
    // record's line must not change how that line is decoded.
    for (const std::string& after : {std::string("\xB1"), std::string("\xB1\r\n"), std::string("\n\x82\xA0")}) {
        WriteFileBytes(folder.path() + "/Flipstakes3.tsd", record + after);
        ASSERT_TRUE(read(3));
        EXPECT_EQ(browsed, NewPlayerRecord("名前", 3));
    }
    // Nor does UTF-8 after a Shift-JIS record make it unreadable.
    WriteFileBytes(folder.path() + "/Flipstakes3.tsd",
        "\"\x96\xbc\x91\x4f\",3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n名前\r\n");
    // Only the first line decides the encoding, so the Shift-JIS name decodes to the expected text
    // even though a UTF-8 line follows it.
    ASSERT_TRUE(read(3));
    EXPECT_EQ(browsed.playerName, "名前");
}

// Text of n characters, each the given UTF-8 character.
std::string Repeated(const std::string& character, int n)
{
    // Repeats a whole UTF-8 sequence, so n counts characters, not bytes.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += character;
    return text;
}

TEST_F(PlayerRecordTest, TheLongestRecordTheGameWritesReadsBack)
{
    // The most characters a name keeps, each of four bytes, and every
    // number at its longest.
    PlayerRecord longest = NewPlayerRecord(Repeated("😀", kMaxNameCharacters), 32767);
    // Sets every number to -32768, which at six characters is the longest any int16 prints.
    longest.soloGames = longest.versusGames = longest.wins = longest.losses = longest.draws = -32768;
    longest.soloHighScore = longest.versusHighScore = longest.soloTotalScore = longest.versusTotalScore = -32768;
    longest.soloAverage = longest.versusAverage = -32768;
    longest.versusHands.fill(-32768);
    longest.soloHands.fill(-32768);
    ASSERT_FALSE(WritePlayerRecord(folder.path(), longest));
    // ID 32767 is the largest int16. It prints one character shorter than -32768, which gives the
    // -1 in the expected size.
    const std::string bytes = ReadFileBytes(PlayerFilePath(folder.path(), 32767));
    // The size is 2 quote bytes, 4 bytes per emoji, 7 bytes for each of the 30 numbers (a comma
    // plus six characters), minus 1 for the ID, plus 2 for CRLF.
    EXPECT_EQ(bytes.size(), 2 + 4 * kMaxNameCharacters + 30 * 7 - 1 + 2) << "the ID is the one number of five characters";
    // The reader's kMaxReadBytes bound must admit the largest file the game itself can write, or
    // that player would stop reading.
    EXPECT_LE(bytes.size(), kMaxReadBytes);
    ASSERT_TRUE(read(32767));
    EXPECT_EQ(browsed, longest);
}

TEST_F(PlayerRecordTest, ALongerNameReadsCutToTheLimitAndIsWrittenBackSo)
{
    const std::string zeros = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const struct {
        const char* what;
        std::string fileName; // as the bytes of the file give it
        // The name the reader is expected to produce from fileName once it cuts the name to
        // kMaxNameCharacters.
        std::string read;
    } cases[] = {
        {"at the limit", Repeated("a", kMaxNameCharacters), Repeated("a", kMaxNameCharacters)},
        {"one past", Repeated("a", kMaxNameCharacters + 1), Repeated("a", kMaxNameCharacters)},
        // Two bytes a kanji: a file well within the reader's bound whose name
        // would take 90 KB in UTF-8.
        {"30 000 kanji in Shift-JIS", Repeated("\x8A\xBF", 30000), Repeated("漢", kMaxNameCharacters)},
        {"never inside a character", Repeated("a", kMaxNameCharacters - 1) + "😀😀", Repeated("a", kMaxNameCharacters - 1) + "😀"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses the ID 4 file, overwritten at the next line.
        const std::string path = PlayerFilePath(folder.path(), 4);
        WriteFileBytes(path, "\"" + c.fileName + "\",4" + zeros + "\r\n");
        ASSERT_TRUE(read(4));
        EXPECT_EQ(browsed, NewPlayerRecord(c.read, 4));
        // Its next game writes it back within the bound, and it reads again.
        SelectionState selection;
        selection.browsedRecord = browsed;
        // FillSeat copies browsed into seat 0 and adds one to versusGames, which is why the
        // rewritten line reads ",4,0,1": soloGames stays 0 and versusGames becomes 1.
        FillSeat(selection, 0);
        ASSERT_FALSE(WritePlayerRecord(folder.path(), selection.seats[0]));
        // zeros.substr(4) drops two zeros to make room for "0,1", keeping 29 numbers after the ID.
        EXPECT_EQ(ReadFileBytes(path), "\"" + c.read + "\",4,0,1" + zeros.substr(4) + "\r\n");
        ASSERT_TRUE(read(4));
        EXPECT_EQ(browsed.playerName, c.read);
    }
}

TEST_F(PlayerRecordTest, ARegisteredNameIsKeptToTheLimitWithoutLineOrParagraphSeparators)
{
    const struct {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"separators dropped", "山田\u2028太郎\u2029", "山田太郎"},
        {"other spaces kept", "山田\u3000太郎\u00a0\u200b", "山田\u3000太郎\u00a0\u200b"},
        {"cut after the limit", Repeated("名", 100000), Repeated("名", kMaxNameCharacters)},
        {"dropped before counting", Repeated("\u2028", 10) + Repeated("a", kMaxNameCharacters), Repeated("a", kMaxNameCharacters)},
        {"never inside a character", Repeated("a", kMaxNameCharacters - 1) + "😀😀", Repeated("a", kMaxNameCharacters - 1) + "😀"},
    };
    std::int16_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameAsKept(c.typed), c.kept);
        // Set to the ID each case registers, since each registration moves nextPlayerId on, as
        // RegisteringAtZeroThenOneMovesNextPlayerIdOnce shows.
        settings.nextPlayerId = id;
        ASSERT_EQ(RegisterPlayer(folder.path(), settings, id, c.typed).result, Registration::Result::Registered);
        // Clears browsed, so the match below can only come from the file just written.
        browsed = {};
        ASSERT_TRUE(read(id));
        EXPECT_EQ(browsed, NewPlayerRecord(c.kept, id));
        ++id;
    }
}

TEST_F(PlayerRecordTest, FillSeatCopiesTheWholeRecordAndCountsTheGame)
{
    SelectionState selection;
    selection.browsedRecord = NewPlayerRecord("すみれ", 8);
    selection.browsedRecord.versusGames = 4;
    selection.browsedRecord.soloHands[3] = 2;
    // Fills seat 1 while seat 0 is still empty; the seat index alone decides where the copy goes.
    FillSeat(selection, 1);
    PlayerRecord expected = selection.browsedRecord;
    expected.versusGames = 5;
    EXPECT_EQ(selection.seats[1], expected);
    // The browsed record keeps 4, so the seat holds a copy and not the browsed record itself.
    EXPECT_EQ(selection.browsedRecord.versusGames, 4);

    selection.browsedRecord.versusGames = 32767;
    FillSeat(selection, 0);
    // Starting from 32767, the count stays at 32767 instead of wrapping to -32768.
    EXPECT_EQ(selection.seats[0].versusGames, 32767) << "the count stops at the top of its range";
}

TEST_F(PlayerRecordTest, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    const std::string path = folder.path() + "/Flipstakes6.tsd";
    // Writes a first version, so the failed write below has an existing file it must not damage.
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("もと", 6)));
    const std::string before = ReadFileBytes(path);

    // A data folder that does not exist cannot be written at all.
    const auto failed = WritePlayerRecord(folder.path() + "/missing", NewPlayerRecord("あたらしい", 6));
    ASSERT_TRUE(failed);
    // The failure carries the path it tried and the errno ENOENT; the test compares the messages
    // built from them.
    EXPECT_EQ(SaveFailedMessage(*failed), SaveFailedMessage(folder.path() + "/missing/Flipstakes6.tsd", ENOENT));
    // The earlier file is byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(path), before);
}

} // namespace
