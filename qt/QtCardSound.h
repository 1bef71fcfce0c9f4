#pragma once
// The card sound, played on every card turned. Opening loads the wave file;
// playing starts it from the beginning and returns at once, and reopens the
// file when it has been closed, so the sound is heard in every game of a run.
// No audio device or no file means silence, never an error or a wait. The
// path is the bytes the file system gives, whatever their encoding.

#include <QUrl>

#include <list>
#include <memory>
#include <string>

class QSoundEffect;

class QtCardSound {
public:
    QtCardSound();
    ~QtCardSound();
    QtCardSound(const QtCardSound&) = delete;
    QtCardSound& operator=(const QtCardSound&) = delete;

    void open(const std::string& path);
    void play(const std::string& path);
    void close(const std::string& path);

    bool isOpen() const;
    int playCount() const { return plays_; }
    // The file last opened, and what the sound is loaded from while open.
    const std::string& path() const { return path_; }
    QUrl source() const;

private:
    // A sound still loading when it is let go, kept until its loading ends:
    // Qt's sample cache loses a sample dropped in the middle of its loading.
    struct Letting {
        std::unique_ptr<QSoundEffect> effect;
        int heldFile = -1;
    };

    void release();
    void letGoOfLoaded();

    std::unique_ptr<QSoundEffect> effect_;
    std::string path_;
    int heldFile_ = -1;
    int plays_ = 0;
    std::list<Letting> letting_;
};
