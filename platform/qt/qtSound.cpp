/*
 * Plays the bell by writing the WAV from makeBellWav to a temporary file and looping it through
 * QSoundEffect. Each startBellLoop calls prepare, but the file and effect are built only once. A
 * failed open or write sets failed_, so later rings stay silent and never try again.
 */
#include "platform/qt/qtSound.h"

#include "platform/bellSound.h"

#include <QDir>
#include <QUrl>

// The sound is made and the audio opened only when a bell first rings.
void QtSound::prepare() {
    if (effect_ || failed_) return;
    const std::vector<std::uint8_t> wav = makeBellWav();
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/varistell-bell-XXXXXX.wav"));
    if (!file_->open() || file_->write(reinterpret_cast<const char*>(wav.data()),
                                       static_cast<qint64>(wav.size())) != static_cast<qint64>(wav.size())) {
        failed_ = true;
        file_.reset();
        return;
    }
    file_->flush();
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(file_->fileName()));
    effect_->setLoopCount(QSoundEffect::Infinite);
    effect_->setVolume(0.6f);
}

void QtSound::startBellLoop() {
    prepare();
    // The isPlaying check means a ring while the loop is already running leaves it running.
    if (effect_ && !effect_->isPlaying()) effect_->play();
}

void QtSound::stopBell() {
    if (effect_) effect_->stop();
}
