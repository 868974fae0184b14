#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <system_error>
#include <thread>
#include <unistd.h>

// Holds a process at the number of tasks it has, as systemd's TasksMax does at its limit: a
// child of its cgroup in the v1 pids controller, with pids.max at the tasks it holds. Needs
// root and a writable controller; reason() says why not when it could not be made. The process
// goes back to its own cgroup, and the child away, on release() or destruction.
class TaskLimit {
public:
    explicit TaskLimit(qint64 pid = ::getpid()) : m_pid(QByteArray::number(pid))
    {
        const QString home = pidsCgroupOf(pid);
        if (::geteuid() != 0)
            m_reason = QStringLiteral("making a cgroup needs root");
        else if (home.isEmpty())
            m_reason = QStringLiteral("no writable cgroup v1 pids controller at %1").arg(QLatin1String(Root));
        else if (const QString child = childName(home); !QDir().mkdir(child))
            m_reason = QStringLiteral("cannot make a cgroup under %1").arg(home);
        else
            hold(home, child);
    }
    ~TaskLimit() { release(); }
    TaskLimit(const TaskLimit &) = delete;
    TaskLimit &operator=(const TaskLimit &) = delete;

    bool isHeld() const { return m_reason.isEmpty(); }
    QString reason() const { return m_reason; }

    // How many tasks the limit has refused so far.
    int refusals() const
    {
        for (const QByteArray &line : read(m_child + QStringLiteral("/pids.events")).split('\n')) {
            if (line.startsWith("max "))
                return line.mid(4).toInt();
        }
        return -1;
    }

    void release()
    {
        if (m_child.isEmpty())
            return;
        write(m_home + QStringLiteral("/cgroup.procs"), m_pid);
        QDir().rmdir(m_child);
        m_child.clear();
    }

    // Whether this process can start a thread now.
    static bool threadStarts()
    {
        try {
            std::thread([] {}).join();
            return true;
        } catch (const std::system_error &) {
            return false;
        }
    }

private:
    static constexpr auto Root = "/sys/fs/cgroup/pids";

    // The process's cgroup in the pids hierarchy, when that is there to write to.
    static QString pidsCgroupOf(qint64 pid)
    {
        for (const QByteArray &line : read(QStringLiteral("/proc/%1/cgroup").arg(pid)).split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() == 3 && fields.at(1) == "pids") {
                const QString home = QLatin1String(Root) + QString::fromLocal8Bit(fields.at(2));
                return QFileInfo(home + QStringLiteral("/cgroup.procs")).isWritable() ? QDir::cleanPath(home)
                                                                                      : QString();
            }
        }
        return {};
    }

    static QString childName(const QString &home)
    {
        static int made = 0;
        return QStringLiteral("%1/tokalo-test-%2-%3").arg(home).arg(::getpid()).arg(++made);
    }

    // Moves the process in, then caps the cgroup at what it then holds, so that a thread that
    // ended meanwhile leaves no room.
    void hold(const QString &home, const QString &child)
    {
        m_home = home;
        m_child = child;
        if (!write(m_child + QStringLiteral("/cgroup.procs"), m_pid)
            || !write(m_child + QStringLiteral("/pids.max"),
                      read(m_child + QStringLiteral("/pids.current")).trimmed())) {
            m_reason = QStringLiteral("cannot move process %1 into %2").arg(QString::fromLatin1(m_pid), m_child);
            release();
        }
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool write(const QString &path, const QByteArray &value)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(value) == value.size();
    }

    QByteArray m_pid;
    QString m_home;
    QString m_child;
    QString m_reason;
};
