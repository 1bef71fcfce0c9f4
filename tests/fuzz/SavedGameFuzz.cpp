// Fuzz target: the game in progress kept in the data folder. A game that
// reads is written back the way a session keeps it and must read again to
// the same value; then it is played on for a few moves, as a resumed game
// is, which must keep to the rules' own bounds (the sanitizers stop any
// reach outside them).

#include "FuzzSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SavedGameFile.h"

#include <sstream>

namespace {

std::string Describe(const SavedGameRead& read)
{
    std::ostringstream out;
    switch (read.kind) {
    case SavedGameRead::Kind::NoGame: return "no game";
    case SavedGameRead::Kind::Unreadable: return "unreadable";
    case SavedGameRead::Kind::NewerVersion: return "a later version";
    case SavedGameRead::Kind::Read: break;
    }
    out << read.game.seatCount << " seats, back " << Quoted(read.game.cardBackPath) << ", faces "
        << Quoted(read.game.cardFolder) << ", " << read.game.state;
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame game;
    const std::string_view input = Bytes(data, size);
    const std::string path = SavedGameFilePath(game.dataFolder);
    PutFile(path, input);
    const SavedGameRead read = ReadSavedGame(game.dataFolder);
    Require(read.kind != SavedGameRead::Kind::NoGame, "a file there read as no game", input);
    Require(read.kind == ParseSavedGame(input).kind || size > kMaxReadBytes,
        "the file and its bytes read differently", input);

    if (read.kind == SavedGameRead::Kind::Read) {
        const auto failed = WriteSavedGame(game.dataFolder, read.game);
        Require(!failed, "the game could not be written to " + (failed ? failed->path : std::string()), input);
        const SavedGameRead again = ReadSavedGame(game.dataFolder);
        Require(again.kind == SavedGameRead::Kind::Read && again.game == read.game,
            "read as " + Describe(read) + ", written as " + Quoted(SavedGameText(read.game)) + ", read again as "
                + Describe(again),
            input);

        // Played on: a stop, then the face-down cards in order, a stop
        // after every third one.
        Game& played = read.game.seatCount == 1 ? static_cast<Game&>(game.onePlayer) : game.twoPlayer;
        played.resume(read.game.state);
        played.play(Move::stop());
        int turned = 0;
        for (int p = 1; p <= 52 && !played.state().gameOver; ++p) {
            if (!played.state().board[p].onTable || played.state().board[p].faceUp)
                continue;
            played.play(Move::turnCard(p));
            if (++turned % 3 == 0)
                played.play(Move::stop());
        }
    }
    RemoveFile(path);
    return 0;
}
