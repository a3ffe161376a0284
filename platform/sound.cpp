// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "assetcheck.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QAudio>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace platform {

namespace {

class QtSound final : public Sound {
public:
    void play(const QString& fileName, bool noStop) override
    {
        if (level_ <= 0)
            return; // muted: nothing to open the audio device for
        // A noStop request is dropped only while the last played effect is still sounding. One
        // that has finished no longer blocks it.
        if (noStop && current_ && current_->isPlaying())
            return;
        const QString path = soundFile(fileName);
        if (path.isEmpty())
            return;
        // One QSoundEffect per resolved file, made on first play and then kept.
        auto& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->setVolume(level_);
        // Stopping the previous effect keeps one sound at a time. Stopping the chosen one as well
        // makes a repeat of the same sound start again from its beginning.
        if (current_ && current_ != effect.get())
            current_->stop();
        current_ = effect.get();
        current_->stop();
        current_->play();
    }

    void setLevel(float level) override
    {
        level_ = level;
        // Every cached effect takes the new level, so a later play needs no change. At zero the
        // playing sound is cut off.
        for (auto& [path, effect] : effects_)
            effect->setVolume(level);
        if (level <= 0 && current_)
            current_->stop();
    }

    // The effects belong to the multimedia back end, which goes with the application object.
    void release()
    {
        current_ = nullptr;
        effects_.clear();
    }

private:
    QString soundFile(const QString& name)
    {
        // Results are cached per name, empty ones included, so a missing file is looked up only
        // once.
        const auto known = files_.find(name);
        if (known != files_.end())
            return known->second;
        // The temporary folder for rebuilt files is made on the first lookup. When it cannot be
        // made, passing an empty folder turns repairs off.
        if (!repaired_)
            repaired_.emplace();
        return files_[name] = chooseSoundFile(name, repaired_->isValid() ? repaired_->path() : QString());
    }

    std::map<QString, QString> files_;
    std::optional<QTemporaryDir> repaired_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
    float level_ = 1;
};

Sound* g_sound = nullptr;
int g_volume = 100;
bool g_muted = false;

QString writeRepaired(const QString& path, const QByteArray& wav)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size())
        return {};
    return path;
}

QtSound& qtSound()
{
    static QtSound s; // made on first use, after the application object
    return s;
}

} // namespace

QString chooseSoundFile(const QString& name, const QString& repairFolder)
{
    QString path = QDir(assetDir()).filePath(name);
    if (!QFileInfo(path).isFile())
        path.clear();
    // A replacement is used only when it is no larger than MaxAssetFileBytes, opens, and passes
    // checkWav. Any failure falls back to the shipped path, which may itself be empty.
    const QString replacement = replacementFile(name);
    if (replacement.isEmpty())
        return path;
    QFile f(replacement);
    if (f.size() > MaxAssetFileBytes || !f.open(QIODevice::ReadOnly))
        return path;
    const QByteArray bytes = f.readAll();
    WavInfo info;
    if (!checkWav(bytes, &info).isEmpty())
        return path;
    // A file that checkWav accepted but marked as repaired is played from a rebuilt copy with the
    // same name in the repair folder.
    if (!info.repaired)
        return replacement;
    if (repairFolder.isEmpty())
        return path;
    const QString fixed = writeRepaired(QDir(repairFolder).filePath(name), rebuildWav(bytes, info));
    return fixed.isEmpty() ? path : fixed;
}

Sound& sound()
{
    return g_sound ? *g_sound : qtSound();
}

void setSound(Sound* s)
{
    g_sound = s;
    // The new player gets the current loudness at once. nullptr falls back to the program's
    // player, which is built here if it was not used yet.
    sound().setLevel(soundLevel());
}

void setSoundVolume(int percent)
{
    // Out-of-range percents are clamped: 150 becomes 100 and -5 becomes 0.
    g_volume = std::clamp(percent, 0, 100);
    sound().setLevel(soundLevel());
}

int soundVolume()
{
    return g_volume;
}

void setSoundMuted(bool muted)
{
    g_muted = muted;
    sound().setLevel(soundLevel());
}

bool soundMuted()
{
    return g_muted;
}

float soundLevel()
{
    if (g_muted || g_volume == 0)
        return 0;
    return QAudio::convertVolume(float(g_volume) / 100.0f, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}

void releaseSounds()
{
    qtSound().release();
}

} // namespace platform
