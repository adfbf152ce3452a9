// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a start: arguments separated by NUL bytes (the first is the program).
// Whatever it says, the parse ends in one answer, and a request it accepts crosses the socket
// unchanged.
#include "FuzzCheck.h"

#include "app/CommandLine.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList args;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& a : input.split('\0'))
        args << QString::fromLocal8Bit(a);
    if (args.size() > 32)
        return 0; // more tells nothing new, only costs time
    const CommandLine c = CommandLine::parse(args);
    switch (c.action) {
    case CommandLine::Action::Error:
        FUZZ_CHECK(!c.error.isEmpty());
        break;
    case CommandLine::Action::Run: {
        if (c.request.kind == StartRequest::Kind::ShowMemoboard)
            FUZZ_CHECK(!c.request.text.isEmpty() && c.request.text == c.request.text.trimmed());
        if (c.request.kind == StartRequest::Kind::Find)
            FUZZ_CHECK(!c.request.text.isEmpty());
        const auto sent = StartRequest::fromMessage(c.request.toMessage());
        FUZZ_CHECK(sent && *sent == c.request);
        break;
    }
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        break;
    }
    return 0;
}
