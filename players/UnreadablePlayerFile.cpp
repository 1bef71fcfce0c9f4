/*
 * Moves a player file out of the way under a numbered ".unreadable" name without ever replacing an
 * existing file, and builds the messages that tell the player about it. SetAsideUnreadableFile
 * tries SetAsidePath names from 1 upward, and each try goes through RenameWithoutReplacing. A name
 * already taken moves on to the next number, while any other error stops the move with the file
 * left in place.
 */
#include "players/UnreadablePlayerFile.h"

#include "texts/Catalogue.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// More copies set aside than this under one ID and the move gives up.
constexpr int kMaxSetAsideCopies = 1000;

enum class RenameResult { Done, NameTaken, Failed };

// Renames from to to, unless something is already called to.
RenameResult RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the kernel refuse an existing target, so the check and the move
    // happen in one step.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameResult::Done;
    if (errno == EEXIST)
        return RenameResult::NameTaken;
    // EINVAL and ENOSYS mean the call or its flag is unsupported here, so only they lead to the
    // fallback. Any other error is a real failure.
    if (errno != EINVAL && errno != ENOSYS)
        return RenameResult::Failed;
    // A file system that cannot refuse to replace: ask first.
    struct stat existing {};
    // lstat, not stat, so that a dangling symbolic link at the target also counts as a taken name.
    if (lstat(to.c_str(), &existing) == 0)
        return RenameResult::NameTaken;
    if (errno != ENOENT)
        return RenameResult::Failed;
    return std::rename(from.c_str(), to.c_str()) == 0 ? RenameResult::Done : RenameResult::Failed;
}

std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // "players/a.tsd" gives "a.tsd", and a path with no slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string SetAsidePath(const std::string& path, int n)
{
    const std::string first = path + ".unreadable";
    // For "a.tsd", n = 1 gives "a.tsd.unreadable" and n = 3 gives "a.tsd.unreadable.3". Zero or a
    // negative n also gives the first name.
    return n <= 1 ? first : first + "." + std::to_string(n);
}

SetAsideOutcome SetAsideUnreadableFile(const std::string& path)
{
    struct stat info {};
    // lstat looks at a symbolic link itself, so a link at the path is what gets renamed, not its
    // target.
    if (lstat(path.c_str(), &info) != 0) {
        // A missing file, or a missing folder on the way to it, returns the default outcome,
        // NothingThere.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return {SetAsideOutcome::Kind::Failed, {}};
    }
    if (S_ISDIR(info.st_mode))
        return {};
    for (int n = 1; n <= kMaxSetAsideCopies; ++n) {
        const std::string target = SetAsidePath(path, n);
        switch (RenameWithoutReplacing(path, target)) {
        case RenameResult::Done:
            return {SetAsideOutcome::Kind::Moved, target};
        case RenameResult::NameTaken:
            continue;
        case RenameResult::Failed:
            return {SetAsideOutcome::Kind::Failed, {}};
        }
    }
    // All kMaxSetAsideCopies names were taken, so the file stays at the path.
    return {SetAsideOutcome::Kind::Failed, {}};
}

std::string SetAsideMessage(const std::string& path, const std::string& movedTo)
{
    return Say(Texts::UnreadableFileKept, {path, FileNameOf(movedTo)});
}

std::string SetAsideFailedMessage(const std::string& path)
{
    return Say(Texts::UnreadableFileStuck, {path});
}
