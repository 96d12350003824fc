/*
 * Runs an X server and a window manager as child processes and works on their desktop through
 * command-line tools. Start() looks for the programs, starts the server and then the manager; the
 * server comes first because it settles m_display, which the manager and the tools are given as
 * DISPLAY. A step that fails leaves its reason in m_missing. Stop() ends both processes.
 */
#include "desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

TestDesktop& Desktop()
{
    static TestDesktop desktop;
    return desktop;
}

bool TestDesktop::Start()
{
    // The tools are looked for as well, because Run() gives only empty output for a program that
    // is missing.
    for (const char* program : {"Xvfb", "openbox", "xprop", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            m_missing = QStringLiteral("%1 is not installed (scripts/install-deps installs it)").arg(program);
            return false;
        }
    if (!StartServer())
        return false;
    if (!StartWindowManager()) {
        // The server is already running at this point and has to be ended; the reason in m_missing
        // stays.
        Stop();
        return false;
    }
    m_running = true;
    return true;
}

bool TestDesktop::StartServer()
{
    // A display number of its own: tests run side by side, each with its
    // own desktop.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Gives a display from 200 to 999.
        const int display = 200 + static_cast<int>(QRandomGenerator::global()->bounded(800));
        // Another test may still take the number between this look and the start. Xvfb then ends,
        // and the loop goes on to another number.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            continue;
        auto server = std::make_unique<QProcess>();
        server->setStandardOutputFile(QProcess::nullDevice());
        server->setStandardErrorFile(QProcess::nullDevice());
        server->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server->waitForStarted(5000))
            continue;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        QDeadlineTimer deadline(30000);
        // A started process does not accept clients yet; its socket shows that it listens. The
        // wait ends early if the server does.
        while (!QFile::exists(socket) && server->state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(20);
        if (server->state() != QProcess::Running || !QFile::exists(socket)) {
            server->kill();
            server->waitForFinished(2000);
            continue;
        }
        m_display = display;
        m_server = std::move(server);
        return true;
    }
    m_missing = QStringLiteral("no X server could be started (Xvfb)");
    return false;
}

bool TestDesktop::StartWindowManager()
{
    m_manager = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Display());
    m_manager->setProcessEnvironment(env);
    m_manager->setStandardOutputFile(QProcess::nullDevice());
    m_manager->setStandardErrorFile(QProcess::nullDevice());
    m_manager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_manager->waitForStarted(5000)) {
        m_missing = QStringLiteral("openbox did not start");
        return false;
    }
    // The manager is there once it has named itself on the root window (a
    // busy machine, with many tests starting at once, can take a while).
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_manager->state() == QProcess::Running) {
        // Until the property is set, xprop's answer has no "window id" in it.
        if (Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(50);
    }
    m_missing = QStringLiteral("openbox did not take the display");
    return false;
}

void TestDesktop::Stop()
{
    // The manager goes first, as it is a client of the server. Empty pointers are passed over, so
    // a call after a failed start or a second call does nothing.
    for (std::unique_ptr<QProcess>* process : {&m_manager, &m_server}) {
        if (!*process)
            continue;
        (*process)->terminate();
        if (!(*process)->waitForFinished(3000)) {
            (*process)->kill();
            (*process)->waitForFinished(2000);
        }
        process->reset();
    }
    m_running = false;
}

QString TestDesktop::Run(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Display());
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    // After 5 seconds the tool is killed, and what it had written by then is returned. A tool that
    // fails gives no error, only its output.
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QList<quint64> TestDesktop::Stacking() const
{
    // _NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x400010
    const QString line =
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> windows;
    const qsizetype hash = line.indexOf(u'#');
    // Without the property there is no list, and the result is empty.
    if (hash < 0)
        return windows;
    for (const QString& id : line.mid(hash + 1).split(u',', Qt::SkipEmptyParts))
        windows.append(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

void TestDesktop::ClickAt(int x, int y) const
{
    // One run does both, in this order, since the click lands wherever the pointer is.
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                    QStringLiteral("click"), QStringLiteral("1")});
}
