// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values that live as long as the program, shared by the windows.

#include <QString>
#include <array>
#include <cstdint>

struct ScoreTable {
    std::array<int32_t, 11> RankScore{}; // ranks 1..10; index 0 unused
    std::array<QString, 11> RankName;    // exactly 10 characters, padded with spaces
    std::array<QString, 11> RankDate;    // exactly 8 characters
};

struct ProgramValues {
    int16_t StartStage = 1;
    int16_t ContinueLimit = 0;
    bool ReverseMode = false;
    ScoreTable Scores;
    QString LastPlayerName;
};

ProgramValues& programValues();

// A game ended on stage: the continue limit rises to it.
void raiseContinueLimit(int16_t stage);

// How long each growth and shrink step of a blast stays on the screen: one frame of a 60 Hz display, rounded
// up, so the cross is seen however fast the machine draws it.
constexpr int BlastStepMs = 17;
