// The peak resident memory of this process from a chosen moment on, as Linux counts it.
#pragma once

#include <QByteArray>
#include <QFile>

#include <malloc.h>

class PeakMemory {
public:
    // Returns freed heap to the system and resets the peak to what the process holds now.
    PeakMemory() {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        startMegabytes_ = StatusMegabytes("VmRSS:");
    }

    double StartMegabytes() const { return startMegabytes_; }
    double PeakMegabytes() const { return StatusMegabytes("VmHWM:"); }
    double AddedMegabytes() const { return PeakMegabytes() - startMegabytes_; }

private:
    static double StatusMegabytes(const QByteArray& field) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
        }
        return 0;
    }

    double startMegabytes_ = 0;
};
