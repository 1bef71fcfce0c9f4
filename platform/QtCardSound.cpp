/*
 * Keeps at most one loaded effect, for the path in path_. play counts every call, heard or not,
 * and reopens when the effect was closed or another path is asked for.
 */
#include "platform/QtCardSound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtCardSound::QtCardSound() = default;
QtCardSound::~QtCardSound() = default;

void QtCardSound::open(const QString& path)
{
    if (effect_ && path_ == path)
        return;
    path_ = path;
    effect_.reset();
    if (!QFileInfo(path).isFile())
        return; // no file: the game goes on in silence
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
}

void QtCardSound::play(const QString& path)
{
    ++plays_;
    if (!effect_ || path_ != path)
        open(path);
    if (!effect_)
        return;
    // Stopping first makes a play during a sound restart it.
    effect_->stop();
    effect_->play();
}

void QtCardSound::close(const QString& path)
{
    if (path_ == path)
        effect_.reset();
}

bool QtCardSound::isOpen() const
{
    return effect_ != nullptr;
}
