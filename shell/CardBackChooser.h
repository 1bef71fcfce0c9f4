#pragma once
// The card-back chooser frmUra, カードの裏の絵: the player picks a card-set
// file (*.ura) on disk, sees the set's backs in seven cells and takes one.
// Taking a back sets cardBackPath to that picture and cardFolder to the
// set's folder (so the set also gives the two-player game its faces), writes
// the settings, closes the chooser and deals the two-player table again so
// that the next game shows the new back.
//
// A set file is one line: the number of backs and the set's title. The backs
// lie beside it as "ura0.gif", "ura1.gif", ...; two set files in one folder
// share the same pictures.
//
// What the chooser does where a set is not as it should be:
// - a set file that cannot be read leaves the chooser as it was;
// - a set that names more than seven backs fills the seven cells;
// - a back whose picture is missing shows a drawn back in its cell;
// - a click on a cell that shows no back of the picked set (no set picked
//   yet in this opening, a cell at or past the set's count, a missing
//   picture) changes nothing, so cardBackPath always names a picture;
// - a set whose folder's path holds a double quote or a control character (a
//   line break, say), which the settings file cannot hold, gives no back: a
//   click on a cell says so in a message and changes nothing.

#include "shell/GameSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TwoPlayerGame;

constexpr int kCardBackCells = 7; // imgUra(0) to imgUra(6)

// The chooser's state, kept for the whole run: it survives the window's
// closing. backSetFolder ends in "/" and is empty until a set is picked.
struct CardBackChooserState {
    std::string backSetFolder;
    std::string backSetFile;
    std::int16_t backSetCount = 0;
    std::string backSetTitle;

    bool operator==(const CardBackChooserState&) const = default;
};

// The folder of a set in the file list's folder: that folder + "/", or the
// folder unchanged when it already ends in "/" (the file system's root).
std::string CardSetFolder(const std::string& listFolder);

// A set file's line: the number of backs, then the title. False when the
// file cannot be read or its fields are not a number and a text.
bool ReadCardBackSet(const std::string& path, std::int16_t& count, std::string& title);

// What a cell imgUra(i) shows.
struct CardBackCell {
    enum class Kind {
        Empty,       // nothing
        Back,        // the picture at path
        MissingBack, // a drawn back: the picture at path cannot be read
    };
    Kind kind = Kind::Empty;
    std::string path;

    bool operator==(const CardBackCell&) const = default;
};

struct CardBackChooserView {
    std::string title; // lblTitle
    std::array<CardBackCell, kCardBackCells> cells{};

    bool operator==(const CardBackChooserView&) const = default;
};
// The chooser as it opens: the standard set's title, every cell empty.
CardBackChooserView OpeningChooserView();

// The message for a set whose folder the settings file cannot hold.
std::string UnstorableSetFolderMessage(const std::string& setFolder);

// The back cell imgUra(cell) as a screen reader hears it, by its number
// counted from 1: "裏の絵 3", or "裏の絵 3 なし" while it shows no back.
std::string CardBackCellSpokenName(int cell, bool showsBack);
// What a screen reader says once the back of imgUra(cell) is taken:
// "スタンダードセットの裏の絵 3 にしました".
std::string BackTakenSpokenText(const std::string& setTitle, int cell);

class CardBackChooser {
public:
    // Tells whether a back's picture can be shown. By default: the file is there.
    using PictureCheck = std::function<bool(const std::string& path)>;

    // One opening of the chooser: the standard set's title, every cell empty,
    // whatever set is in use. A back taken goes into the settings, which are
    // written to the data folder, and the two-player game is dealt afresh.
    CardBackChooser(GameSettings& settings, std::string programFolder, std::string dataFolder,
        TwoPlayerGame& twoPlayerGame, CardBackChooserState& state, PictureCheck pictureReadable = {});

    // File1_Click: the set file fileName in the file list's folder. Reads
    // the set and shows its title and backs; cells from the set's count on
    // keep what they showed. False when the file cannot be read: nothing
    // changes then.
    bool pickSet(const std::string& listFolder, const std::string& fileName);

    // Whether a click on the cell takes a back.
    bool cellTakesBack(int cell) const;

    // imgUra_Click: takes the back the cell shows: cardBackPath and
    // cardFolder are set, the working folder becomes the program's folder,
    // the settings are written and the two-player table is dealt afresh;
    // the chooser then closes. Nothing changes when the cell shows no back
    // of the picked set, or when the set's folder cannot be stored in the
    // settings (the messages say why).
    struct TakenBack {
        bool taken = false;
        std::vector<std::string> messages; // what the player is told, in order
    };
    TakenBack takeBack(int cell);

    const CardBackChooserView& view() const { return view_; }
    const CardBackChooserState& state() const { return state_; }

private:
    GameSettings& settings_;
    std::string programFolder_;
    std::string dataFolder_;
    TwoPlayerGame& twoPlayerGame_;
    CardBackChooserState& state_;
    PictureCheck pictureReadable_;
    CardBackChooserView view_ = OpeningChooserView();
    int cellsOfPickedSet_ = 0; // cells 0 .. this - 1 show the picked set's backs
};
