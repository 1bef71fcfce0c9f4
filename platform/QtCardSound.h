#pragma once
// The card sound, played on every card turned. Opening loads the wave file;
// playing starts it from the beginning and returns at once, and reopens the
// file when it has been closed, so the sound is heard in every game of a run.
// No audio device or no file means silence, never an error or a wait.

#include <QString>

#include <memory>

class QSoundEffect;

class QtCardSound {
public:
    QtCardSound();
    ~QtCardSound();

    void open(const QString& path);
    void play(const QString& path);
    void close(const QString& path);

    bool isOpen() const;
    int playCount() const { return plays_; }

private:
    std::unique_ptr<QSoundEffect> effect_;
    QString path_;
    int plays_ = 0;
};
