// A stand-in for a running copy of the game: takes the lock of the data
// folder given, as the game does at its start, prints what came of it
// ("held", "refused" when another copy holds it, "no lock", "unopenable")
// and, when it holds the lock, waits until it is killed. The widget tests
// start a second copy beside it, and kill it to leave the lock of a crashed
// copy behind.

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
    const char* said = "refused";
    switch (lock.state()) {
    case DataFolderLock::State::Held:
        said = "held";
        break;
    case DataFolderLock::State::HeldElsewhere:
        break;
    case DataFolderLock::State::NoLock:
        said = "no lock";
        break;
    case DataFolderLock::State::Unopenable:
        said = "unopenable";
        break;
    }
    std::printf("%s\n", said);
    std::fflush(stdout);
    if (lock.state() != DataFolderLock::State::Held)
        return 1;
    for (;;)
        pause();
}
