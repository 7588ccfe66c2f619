#include "platform/ProcessAlive.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <unistd.h>

qint64 Process_Id()
{
    return qint64(::getpid());
}

quint64 Process_StartTicks(qint64 pid)
{
    if (pid <= 0) return 0;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = f.read(4096);
    // The command name in parentheses may hold blanks: fields count from the
    // last ")"; the start time is field 22, the 20th after it.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 20) return 0;
    bool ok = false;
    const quint64 ticks = fields[19].toULongLong(&ok);
    return ok ? ticks : 0;
}

bool Process_Running(qint64 pid, quint64 startTicks)
{
    if (pid <= 0) return false;
    // kill with signal 0 only asks whether the process exists.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
    if (startTicks == 0) return true;
    const quint64 now = Process_StartTicks(pid);
    return now == 0 || now == startTicks;
}
