#include "platform/ProgramFolder.h"

std::string SettingsFilePath(const std::string& dataFolder)
{
    return dataFolder + "/Flipstakes.tdf";
}

std::string CardSoundPath(const std::string& programFolder)
{
    return programFolder + "/sound/card.wav";
}

std::string StandardCardFolder(const std::string& programFolder)
{
    return programFolder + "/card/standard/";
}

std::string CardBackPicturePath(const std::string& setFolder, int backNumber)
{
    return setFolder + "ura" + std::to_string(backNumber) + ".gif";
}
