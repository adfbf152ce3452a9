// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/RandomGenerator.h"

int RandomGenerator::next()
{
    m_state = m_state * 214013u + 2531011u; // unsigned arithmetic wraps modulo 2^32
    return int((m_state >> 16) & 0x7FFFu);
}

RandomGenerator& RandomGenerator::instance()
{
    static RandomGenerator generator(0);
    return generator;
}
