// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a second start sends over the local socket: any bytes at all may arrive there. A
// message taken as a request says the same when it is sent on again.
#include "FuzzCheck.h"

#include "app/CommandLine.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray message(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto request = StartRequest::fromMessage(message);
    if (!request)
        return 0;
    const QByteArray again = request->toMessage();
    const auto back = StartRequest::fromMessage(again);
    FUZZ_CHECK(back && *back == *request);
    FUZZ_CHECK(back->toMessage() == again);
    return 0;
}
