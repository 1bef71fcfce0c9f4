#pragma once

// A program folder in the temporary folder whose card/ and sound/ are links
// to the source tree's: the tools run the game on its own pictures and sound
// without writing settings or player files beside the build. The folder goes
// with the object.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ScratchProgramFolder {
public:
    explicit ScratchProgramFolder(const QString& toolName)
        : temporary_(QDir::tempPath() + QLatin1Char('/') + toolName + QStringLiteral("-XXXXXX"))
    {
        if (!temporary_.isValid()) {
            error_ = QStringLiteral("cannot make a temporary folder");
            return;
        }
        const QString folder = QDir(temporary_.path()).canonicalPath();
        const QDir source(QStringLiteral(FLIPSTAKES_SOURCE_DIR));
        for (const char* data : {"card", "sound"}) {
            const QString name = QLatin1String(data);
            if (!QFile::link(source.filePath(name), folder + QLatin1Char('/') + name)) {
                error_ = QStringLiteral("cannot link ") + name;
                return;
            }
        }
        path_ = folder;
    }

    bool isValid() const { return !path_.isEmpty(); }
    // The folder's canonical path; empty when it could not be made.
    const QString& path() const { return path_; }
    // Why it could not be made.
    const QString& error() const { return error_; }

private:
    QTemporaryDir temporary_;
    QString path_;
    QString error_;
};
