// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/sound.h"

#include "platform/media/assetcheck.h"
#include "platform/core/paths.h"
#include "platform/media/soundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace platform {

namespace {

// The program's player: it picks the file (ours or the player's replacement) and hands it to the sound
// module, which it opens on first need. Without the module, or when it will not load, the game is silent
// and says so once on the error output.
class QtSound final : public Sound {
public:
    void play(const QString& fileName, bool noStop) override
    {
        if (level_ <= 0)
            return; // muted: nothing to open the audio device for
        const QString path = soundFile(fileName);
        if (path.isEmpty())
            return;
        if (EffectPlayer* p = player())
            p->play(path, noStop, level_);
    }

    void setLevel(float level) override
    {
        level_ = level;
        if (player_)
            player_->setLevel(level);
    }

    EffectPlayer* player()
    {
        if (!player_ && !tried_) {
            tried_ = true;
            player_.reset(openModule());
        }
        return player_.get();
    }

    // The effects belong to the multimedia back end, which goes with the application object.
    void release()
    {
        player_.reset();
        tried_ = false;
    }

private:
    static EffectPlayer* openModule()
    {
        const QString file = soundModuleFile();
        QString problem;
        if (file.isEmpty()) {
            problem = QStringLiteral("%1 not found").arg(QString::fromLatin1(SoundModuleFileName));
        } else {
            QLibrary module(file);
            if (const auto make = reinterpret_cast<MakeEffectPlayer>(module.resolve(MakeEffectPlayerSymbol)))
                return make(); // the module stays loaded for the rest of the run
            problem = module.errorString();
        }
        QTextStream(stderr) << "kuronemu: no sound: " << problem << '\n';
        return nullptr;
    }

    QString soundFile(const QString& name)
    {
        const auto known = files_.find(name);
        if (known != files_.end())
            return known->second;
        if (!repaired_)
            repaired_.emplace();
        return files_[name] = chooseSoundFile(name, repaired_->isValid() ? repaired_->path() : QString());
    }

    std::map<QString, QString> files_;
    std::optional<QTemporaryDir> repaired_;
    std::unique_ptr<EffectPlayer> player_;
    bool tried_ = false;
    float level_ = 1;
};

Sound* g_sound = nullptr;
int g_volume = 100;
bool g_muted = false;
QString g_soundModuleDir; // set by tests and tools: the one folder to look in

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
    sound().setLevel(soundLevel());
}

void setSoundVolume(int percent)
{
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
    // The slider follows loudness: a sound 10 dB weaker sounds half as loud, so every halving of the
    // position takes 10 dB off (50 % is -10 dB, 25 % is -20 dB), turned into the linear factor the audio
    // layer multiplies by.
    const double v = double(g_volume) / 100.0;
    return v >= 1 ? 1.0f : float(std::pow(10.0, -10.0 * std::log2(1 / v) / 20.0));
}

void releaseSounds()
{
    qtSound().release();
}

void setSoundModuleDir(const QString& dir)
{
    g_soundModuleDir = dir;
}

QString soundModuleFile()
{
    if (!g_soundModuleDir.isEmpty()) {
        const QString file = QDir(g_soundModuleDir).filePath(QLatin1String(SoundModuleFileName));
        return QFileInfo(file).isFile() ? file : QString();
    }
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("."), QStringLiteral(KURONEMU_INSTALLED_MODULE_DIR)}) {
        const QString file = QDir::cleanPath(programDir.filePath(candidate + u'/' + QLatin1String(SoundModuleFileName)));
        if (QFileInfo(file).isFile())
            return file;
    }
#ifdef KURONEMU_BUILD_TREE_MODULE_DIR
    // The build tree's copy, for a binary copied elsewhere; only a build configured with
    // KURONEMU_BUILD_TREE_FALLBACK has it, and KURONEMU_NO_BUILD_ASSETS switches it off there too.
    const QString built = QStringLiteral(KURONEMU_BUILD_TREE_MODULE_DIR "/") + QLatin1String(SoundModuleFileName);
    if (!qEnvironmentVariableIsSet("KURONEMU_NO_BUILD_ASSETS") && QFileInfo(built).isFile())
        return built;
#endif
    return {};
}

void prepareSound()
{
    if (!g_sound)
        qtSound().player();
}

} // namespace platform
