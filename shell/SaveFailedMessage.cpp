#include "shell/SaveFailedMessage.h"

std::string SaveFailedMessage(const std::string& path)
{
    return "「" + path + "」に書き込めなかったため、保存できませんでした。";
}
