// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's world: the virtual clock, scripted dialogs, a sound recorder, a seeded random generator, a
// fixed date, and a fresh data folder holding copies of the shipped stage files. The screen hand-overs
// start unwired; whatever the test wires to them is unwired again when its world ends.

#include "platform/testing/doubles.h"
#include "platform/core/timer.h"

#include <QString>
#include <QTemporaryDir>

struct TestEnv {
    explicit TestEnv(bool withShippedStages = true, uint32_t seed = 12345);
    ~TestEnv();

    QString file(const QString& name) const; // a path in the data folder

    platform::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::RecordingSound sound;
    QTemporaryDir dir;
};
