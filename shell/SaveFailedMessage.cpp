/*
 * Turns the error number of a failed write into a reason from the catalogue, and wraps it with the
 * path, as ShownPath shows it, into the save-failed message.
 */
#include "shell/SaveFailedMessage.h"

#include "platform/TextEncoding.h"
#include "texts/Catalogue.h"

#include <cerrno>

std::string SaveFailedReason(int errorNumber)
{
    // Any error not listed here, 0 included, gives the general write error.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return Say(Texts::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
        return Say(Texts::NoPermission);
    case ENOENT:
    case ENOTDIR:
        return Say(Texts::NoFolder);
    case EISDIR:
        return Say(Texts::FolderInTheWay);
    default:
        return Say(Texts::WriteError);
    }
}

std::string SaveFailedMessage(const std::string& path, int errorNumber)
{
    return Say(Texts::SaveFailed, {ShownPath(path), SaveFailedReason(errorNumber)});
}

std::string SaveFailedMessage(const FailedWrite& failed)
{
    return SaveFailedMessage(failed.path, failed.errorNumber);
}
