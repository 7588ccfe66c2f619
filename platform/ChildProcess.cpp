#include "platform/ChildProcess.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

void ChildProcess_Keep(QProcess& p, const ChildLimits& limits)
{
    const pid_t parent = getpid();
    const rlim_t memory = rlim_t(limits.MemoryMb) << 20;
    const rlim_t cpu = rlim_t(limits.CpuSeconds);
    // Runs in the child between fork and exec: system calls only.
    p.setChildProcessModifier([parent, memory, cpu] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);   // the program ended before the signal was set
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        if (memory) {
            const rlimit m{memory, memory};
            setrlimit(RLIMIT_AS, &m);
        }
        if (cpu) {
            const rlimit c{cpu, cpu + 1};
            setrlimit(RLIMIT_CPU, &c);
        }
    });
}

void ChildProcess_KillGroup(QProcess& p)
{
    const qint64 pid = p.processId();
    if (pid > 0 && p.state() != QProcess::NotRunning) {
        ::kill(-pid_t(pid), SIGKILL);
        ::kill(pid_t(pid), SIGKILL);
    }
    p.waitForFinished(5000);
}

namespace {

// The fields of /proc/<pid>/stat after the name: state first.
QList<QByteArray> statFields(long long pid)
{
    if (pid <= 0) return {};
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray s = f.read(4096);
    // "pid (name) S ...": the name may hold blanks and parentheses.
    const qsizetype close = s.lastIndexOf(')');
    if (close < 0) return {};
    return s.mid(close + 2).split(' ');
}

}   // namespace

char ChildProcess_State(long long pid)
{
    const QList<QByteArray> f = statFields(pid);
    return f.isEmpty() || f[0].isEmpty() ? 0 : f[0].at(0);
}

long long ChildProcess_CpuTicks(long long pid)
{
    const QList<QByteArray> f = statFields(pid);   // utime and stime are fields 14 and 15
    return f.size() > 12 ? f[11].toLongLong() + f[12].toLongLong() : -1;
}
