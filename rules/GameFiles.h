#pragma once
// The files a game keeps when it ends or the program is left: the seated
// players' statistics and the settings. The rules and the games write them
// through this, so that they need not know where or how the files are kept;
// the run hands in the files on disk (GameFilesOnDisk), and a failed write
// has been reported to the player when a call returns false.

struct PlayerRecord;

class GameFiles {
public:
    virtual ~GameFiles() = default;

    // Replaces the player's file with the record.
    virtual bool writePlayerRecord(const PlayerRecord& record) = 0;
    // Replaces both players' files at the end of a two-player game, both
    // written before either replaces the old one.
    virtual bool writePlayerRecords(const PlayerRecord& first, const PlayerRecord& second) = 0;
    // Replaces the settings file with the current settings.
    virtual bool saveSettings() = 0;
};
