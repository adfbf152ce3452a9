// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The program's pseudo-random generator. Its sequence is fixed so that random note and
// memoboard colours come in the same order in every run:
//   state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF.
// The program uses one shared instance, seeded with 0 at start; tests may use their own.
class RandomGenerator {
public:
    static constexpr int kMax = 0x7FFF;

    explicit RandomGenerator(unsigned seed = 0) : m_state(seed) {}

    void seed(unsigned s) { m_state = s; }
    // Next value, 0..32767.
    int next();

    // The process-wide generator.
    static RandomGenerator& instance();

private:
    uint32_t m_state;
};
