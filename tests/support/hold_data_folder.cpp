// A stand-in for a running copy of the game: takes the lock of the data
// folder given, as the game does at its start, prints "held" (or "refused")
// and waits until it is killed. The widget tests start a second copy beside
// it, and kill it to leave the lock of a crashed copy behind.

#include "qt/QtDataFolderLock.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DataFolderLock lock(argv[1]);
    const bool held = lock.state() == DataFolderLock::State::Held;
    std::printf("%s\n", held ? "held" : "refused");
    std::fflush(stdout);
    if (!held)
        return 1;
    for (;;)
        pause();
}
