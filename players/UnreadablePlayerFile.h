#pragma once
// A player file that is there but holds no readable record (damaged, edited
// by hand, written by a later version of the game) is never written over:
// before a registration takes its ID, the file is moved aside, beside
// itself, as "Flipstakes3.tsd.unreadable", or "Flipstakes3.tsd.unreadable.2",
// ".3" and so on when that name is taken, so that its bytes stay on the disk
// for the player to look at. A folder in the file's place is left where it is
// (the registration's write then fails and says so).

#include <string>

// The name of the n-th (1, 2, ...) copy set aside of the file at path.
std::string SetAsidePath(const std::string& path, int n);

struct SetAsideOutcome {
    enum class Kind {
        NothingThere, // no file at the path (or a folder): nothing to keep
        Moved,        // the file now lies at movedTo
        Failed,       // the file could not be moved and is still at the path
    };
    Kind kind = Kind::NothingThere;
    std::string movedTo;
};

// Moves whatever file stands at path aside, under the first free name of
// SetAsidePath; an existing name is never replaced.
SetAsideOutcome SetAsideUnreadableFile(const std::string& path);

// What the player is told: the file was kept under another name, or could
// not be moved, so the registration stopped.
std::string SetAsideMessage(const std::string& path, const std::string& movedTo);
std::string SetAsideFailedMessage(const std::string& path);
