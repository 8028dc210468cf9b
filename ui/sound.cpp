// The looped sounds. The machine's player plays through Qt Multimedia; on a
// machine without an audio output it does nothing at all.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>

#include "ui/ui.hpp"

namespace tess::ui {

namespace {

class MachineSoundPlayer : public SoundPlayer {
public:
    void playLooped(const std::string& wavBytes) override {
        if (!hasOutput()) return;
        if (!effect_ || wavBytes != loadedBytes_) {
            // QSoundEffect plays files only: the bytes go to a file of our own.
            file_ = std::make_unique<QTemporaryFile>();
            if (!file_->open()) return;
            file_->write(wavBytes.data(), static_cast<qint64>(wavBytes.size()));
            file_->flush();
            effect_ = std::make_unique<QSoundEffect>();
            effect_->setSource(QUrl::fromLocalFile(file_->fileName()));
            effect_->setLoopCount(QSoundEffect::Infinite);
            loadedBytes_ = wavBytes;
        }
        effect_->play();
    }

    void stop() override {
        if (effect_) effect_->stop();
    }

    ~MachineSoundPlayer() override {
        // Qt objects cannot outlive the application object.
        if (QCoreApplication::instance() == nullptr) {
            (void)effect_.release();
            (void)file_.release();
        }
    }

private:
    bool hasOutput() {
        if (!checked_) {
            checked_ = true;
            hasOutput_ = QCoreApplication::instance() != nullptr && !QMediaDevices::audioOutputs().isEmpty();
        }
        return hasOutput_;
    }

    bool checked_ = false;
    bool hasOutput_ = false;
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QSoundEffect> effect_;
    std::string loadedBytes_;
};

SoundPlayer*& replacement() {
    static SoundPlayer* player = nullptr;
    return player;
}

}  // namespace

SoundPlayer& soundPlayer() {
    static MachineSoundPlayer machine;
    return replacement() != nullptr ? *replacement() : machine;
}

void setSoundPlayer(SoundPlayer* player) { replacement() = player; }

}  // namespace tess::ui
