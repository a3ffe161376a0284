// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles of the platform's seams: scripted dialogs and a sound recorder.

#include "platform/core/dialogs.h"
#include "platform/media/sound.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace platform::testing {

struct AskedDialog {
    enum Kind { Message, Input, OpenFile, SaveFile } kind;
    QString text, title, defaultText;
    bool okCancel = false;
};

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }

    // Answers given in order; when none is queued a message is answered OK and an input with its default.
    std::deque<Answer> answers;
    std::deque<QString> inputs; // use a null QString to answer Cancel
    std::deque<QString> fileNames; // answers to file dialogs; when none is queued the dialog is cancelled
    std::vector<AskedDialog> asked;
    int beeps = 0;
    int waitCursorDepth = 0;

    Answer message(const QString& text, const QString& title, bool okCancel) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override { ++beeps; }
    void setWaitCursor(bool on) override { waitCursorDepth += on ? 1 : -1; }
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override;

private:
    QString nextFileName();
};

class RecordingSound final : public Sound {
public:
    RecordingSound() { setSound(this); }
    ~RecordingSound() override { setSound(nullptr); }

    QStringList played; // every request that was played, in order
    QStringList dropped; // no-stop requests dropped because a sound was playing
    // A test decides whether a sound is still playing.
    bool busy = false;
    float level = 1; // the last loudness the sound layer was given

    void play(const QString& fileName, bool noStop) override
    {
        if (noStop && busy) {
            dropped << fileName;
            return;
        }
        played << fileName;
    }
    void setLevel(float l) override { level = l; }
};

} // namespace platform::testing
