#include "shell/SaveFailedMessage.h"

#include "platform/TextEncoding.h"

#include <cerrno>

std::string SaveFailedReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return "（ディスクがいっぱいです）";
    case EACCES:
    case EPERM:
    case EROFS:
        return "（書き込む権限がありません）";
    case ENOENT:
    case ENOTDIR:
        return "（フォルダーがありません）";
    case EISDIR:
        return "（同じ名前のフォルダーがあります）";
    default:
        return "（書き込み中にエラーが起きました）";
    }
}

std::string SaveFailedMessage(const std::string& path, int errorNumber)
{
    return "「" + ShownPath(path) + "」に書き込めなかったため、保存できませんでした。" + SaveFailedReason(errorNumber);
}
