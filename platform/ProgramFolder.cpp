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

std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber)
{
    return cardFolder + "card" + std::to_string(imageNumber) + ".gif";
}

std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber)
{
    return programFolder + "/card/card" + std::to_string(imageNumber) + ".gif";
}

std::string PathAfterTheMoveToShare(const std::string& path, const std::string& programFolder)
{
    static const std::string kNewPlace = "/share/flipstakes";
    if (programFolder.size() < kNewPlace.size()
        || programFolder.compare(programFolder.size() - kNewPlace.size(), kNewPlace.size(), kNewPlace) != 0)
        return path;
    const std::string former = programFolder.substr(0, programFolder.size() - kNewPlace.size()) + "/lib/flipstakes/";
    if (path.compare(0, former.size(), former) != 0)
        return path;
    return programFolder + "/" + path.substr(former.size());
}
