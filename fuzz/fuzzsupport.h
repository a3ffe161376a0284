// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: an offscreen application made once, silent dialogs and sound, and a
// data folder of its own, so no target ever shows, plays or writes anything outside it.

#include <cstddef>
#include <cstdint>

namespace fuzz {

void setUpOnce();

// Reads the fuzzer's bytes front to back; past the end it gives zeros.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    uint8_t next() { return p_ < end_ ? *p_++ : 0; }
    size_t left() const { return size_t(end_ - p_); }
    const uint8_t* take(size_t n)
    {
        const uint8_t* at = p_;
        p_ += n <= left() ? n : left();
        return at;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

} // namespace fuzz
