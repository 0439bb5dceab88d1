// What the file readers and writers share in telling how they did: a reader's optional ok flag,
// and the system's words for an error number.
#pragma once

#include <QString>

#include <cstring>

namespace files {

// Sets *ok to `value` where the caller asked for it.
inline void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// The system's words for an error number (errno).
inline QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace files
