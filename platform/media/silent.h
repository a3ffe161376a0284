// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs and sound for a run that nobody watches (a recording checked without windows, a fuzzer): every
// message is answered OK, every input with its default, and nothing is played.

#include "platform/core/dialogs.h"
#include "platform/media/sound.h"

namespace platform {

class Silent final : public Dialogs, public Sound {
public:
    Answer message(const QString&, const QString&, bool) override { return Answer::Ok; }
    QString input(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    void beep() override {}
    void setWaitCursor(bool) override {}
    void play(const QString&, bool) override {}
    void setLevel(float) override {}
};

} // namespace platform
