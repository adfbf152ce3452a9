// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/WriteHook.h"

namespace WriteHook {

namespace {
// Sends a buffer to a device until all of it is taken, through a wrapper built by the installed
// factory for this one call, or straight to the real device when the factory is empty or returns
// null.
Factory& factory()
{
    static Factory f;
    return f;
}
} // namespace

void set(Factory f)
{
    factory() = std::move(f);
}

bool write(QIODevice* real, const char* data, qint64 size, QString* error)
{
    std::unique_ptr<QIODevice> wrapper;
    if (factory())
        wrapper = factory()(real);
    QIODevice* out = wrapper ? wrapper.get() : real;
    qint64 done = 0;
    while (done < size) {
        const qint64 n = out->write(data + done, size - done);
        // Zero ends it too: a device that takes nothing would keep the loop running.
        if (n <= 0) {
            if (error) {
                *error = out->errorString();
                if (error->isEmpty() || *error == QLatin1String("Unknown error"))
                    *error = real->errorString();
            }
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace WriteHook
