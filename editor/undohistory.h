// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's undo and redo: snapshots of the stage record (map and roster bytes), one per change.
// A snapshot equal to the one before it is not kept, so a click that changed nothing is no step.

#include <QByteArray>
#include <cstddef>
#include <vector>

namespace editor {

class UndoHistory {
public:
    static constexpr size_t DefaultSteps = 500;
    explicit UndoHistory(size_t steps = DefaultSteps) : steps_(steps) { reset({}); }

    // Forgets every step; current is the stage as stored (nothing to save).
    void reset(const QByteArray& current);
    // The stage after a change. False, and nothing is kept, when it equals the current snapshot.
    bool record(const QByteArray& after);
    // The snapshot to show after stepping back or forward; nullptr when there is no such step.
    const QByteArray* undo();
    const QByteArray* redo();

    bool canUndo() const { return pos_ > 0; }
    bool canRedo() const { return pos_ + 1 < states_.size(); }
    const QByteArray& current() const { return states_[pos_]; }
    size_t undoSteps() const { return pos_; }

    // The current snapshot is what the stage files hold now.
    void markStored() { stored_ = states_[pos_]; }
    // By content, not by position: painting a cell and painting it back leaves nothing to save.
    bool modified() const { return stored_ != states_[pos_]; }

private:
    size_t steps_;
    std::vector<QByteArray> states_;
    size_t pos_ = 0;
    QByteArray stored_; // what the stage files hold
};

} // namespace editor
