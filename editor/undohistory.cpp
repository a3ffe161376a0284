// SPDX-License-Identifier: GPL-3.0-or-later
#include "undohistory.h"

namespace editor {

// Keeps exactly one snapshot, so states_[pos_] is always valid and nothing can be undone or
// redone. The new stage also counts as stored, so modified() reports false until a change is
// recorded.
void UndoHistory::reset(const QByteArray& current)
{
    states_.assign(1, current);
    pos_ = 0;
    stored_ = current;
}

bool UndoHistory::record(const QByteArray& after)
{
    // Compared with the current snapshot rather than the newest one, so recording the state that
    // undo just returned to is no step and leaves the redo steps in place.
    if (after == states_[pos_])
        return false;
    // A change after some undos makes the undone steps unreachable.
    states_.resize(pos_ + 1);
    states_.push_back(after);
    ++pos_;
    // Past the cap the oldest snapshot goes and pos_ moves with it: with steps_ 2 and three
    // snapshots at pos_ 2, a new one makes four at pos_ 3, then the first is erased and pos_ is 2
    // again.
    if (states_.size() > steps_ + 1) {
        states_.erase(states_.begin());
        --pos_;
    }
    return true;
}

const QByteArray* UndoHistory::undo()
{
    if (!canUndo())
        return nullptr;
    // pos_ moves first, so the pointer is to the snapshot that is now current. A later record or
    // reset changes states_ and can leave the pointer dangling.
    return &states_[--pos_];
}

const QByteArray* UndoHistory::redo()
{
    if (!canRedo())
        return nullptr;
    return &states_[++pos_];
}

} // namespace editor
