#pragma once
// The files a game keeps, on disk: each player's file in the data folder
// (WritePlayerRecord, WritePlayerRecords) and the settings file
// (SaveSettings). The run hands
// it to the game's procedures through their GameContext.

#include "rules/GameFiles.h"

struct GameContext;

class GameFilesOnDisk : public GameFiles {
public:
    // The context whose state and folders the files are written from; it
    // may still be under construction, as long as it is complete before the
    // first write.
    explicit GameFilesOnDisk(GameContext& game) : game_(game) {}

    bool writePlayerRecord(const PlayerRecord& record) override;
    bool writePlayerRecords(const PlayerRecord& first, const PlayerRecord& second) override;
    bool saveSettings() override;

private:
    GameContext& game_;
};
