// Prints the folder of the running program as RunningProgramFolder gives
// it, byte for byte, for the test that runs copies of this program from
// folders whose names are not UTF-8.

#include "platform/ProgramFolder.h"

#include <cstdio>

int main()
{
    const std::string folder = RunningProgramFolder();
    std::fwrite(folder.data(), 1, folder.size(), stdout);
    return folder.empty() ? 1 : 0;
}
