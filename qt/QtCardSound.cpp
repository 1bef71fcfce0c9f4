#include "qt/QtCardSound.h"

#include "platform/AtomicFile.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QUrl>

#include <unistd.h>

QtCardSound::QtCardSound() = default;

QtCardSound::~QtCardSound()
{
    release();
    // A sound let go while it loaded is waited for (its loading takes
    // milliseconds), at most a second, before it goes with the rest.
    const QDeadlineTimer deadline(1000);
    while (!letting_.empty() && QCoreApplication::instance() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        letGoOfLoaded();
    }
    for (Letting& sound : letting_) {
        sound.effect.reset();
        if (sound.heldFile >= 0)
            ::close(sound.heldFile);
    }
}

void QtCardSound::release()
{
    letGoOfLoaded();
    if (effect_ && effect_->status() == QSoundEffect::Loading) {
        // Kept, with the file it reads, until its loading has ended.
        letting_.push_back({std::move(effect_), heldFile_});
        heldFile_ = -1;
        return;
    }
    effect_.reset();
    if (heldFile_ >= 0)
        ::close(heldFile_);
    heldFile_ = -1;
}

void QtCardSound::letGoOfLoaded()
{
    for (auto it = letting_.begin(); it != letting_.end();) {
        if (it->effect->status() == QSoundEffect::Loading) {
            ++it;
            continue;
        }
        it->effect.reset();
        if (it->heldFile >= 0)
            ::close(it->heldFile);
        it = letting_.erase(it);
    }
}

void QtCardSound::open(const std::string& path)
{
    if (effect_ && path_ == path)
        return;
    path_ = path;
    release();
    // Only a regular file, opened without waiting: no file, or a FIFO or a
    // device in its place, and the game goes on in silence.
    const int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return;
    QUrl source;
    if (IsValidUtf8(path)) {
        ::close(fd);
        source = QUrl::fromLocalFile(QString::fromStdString(path));
    } else {
        // A name that no QString can hold (a folder named in Shift-JIS, say)
        // is reached through the descriptor, held open while the sound is.
        heldFile_ = fd;
        source = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
    }
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(source);
}

void QtCardSound::play(const std::string& path)
{
    ++plays_;
    if (!effect_ || path_ != path)
        open(path);
    if (!effect_)
        return;
    effect_->stop();
    effect_->play();
}

void QtCardSound::close(const std::string& path)
{
    if (path_ == path)
        release();
}

bool QtCardSound::isOpen() const
{
    return effect_ != nullptr;
}

QUrl QtCardSound::source() const
{
    return effect_ ? effect_->source() : QUrl();
}
