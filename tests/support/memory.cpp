/*
 * Reads this process's memory figures from the kernel's text in /proc/self/status, where a missing
 * key gives 0.
 */
#include "support/memory.h"

#include <QFile>

namespace {

qint64 statusBytes(const QByteArray& key) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // "VmRSS:", some blanks and "1234 kB" give 1234 * 1024 = 1263616 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

} // namespace

qint64 residentBytes() {
    return statusBytes("VmRSS:");
}

qint64 peakResidentBytes() {
    return statusBytes("VmHWM:");
}

void resetPeakResidentBytes() {
    QFile clear("/proc/self/clear_refs");
    clear.open(QIODevice::WriteOnly);
    clear.write("5");
}
