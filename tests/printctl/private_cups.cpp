/*
 * Runs a cupsd of its own from a temporary folder and drives it through the CUPS command line
 * tools. The constructor goes in a fixed order: folders, ownership, configuration, daemon,
 * environment, then a poll until the scheduler answers; a step that fails leaves its reason in
 * m_failure and ends the start. The queue and job methods start lpadmin, lpstat, cupsaccept or
 * cupsreject, which find the daemon through the CUPS_SERVER they inherit, so UseServer() must have
 * run before them. SuiteCups keeps one such server in static members between Start() and Stop().
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cups/cups.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Compares byte counts: a path with a non-ASCII letter has more UTF-8 bytes than QString
    // units.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups() : m_dir(QDir::tempPath() + QStringLiteral("/mq-cups-XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_failure = QStringLiteral("no temporary folder");
        return;
    }
    const QDir base(m_dir.path());
    // The daemon runs as lp: it must reach its folders.
    QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QStringList folders = {"spool", "cache", "state", "log", "run", "tmp", "ppd"};
    for (const QString& folder : folders)
        base.mkpath(folder);
    // Only root can give folders away and let cupsd switch to lp; otherwise the daemon runs as the
    // current user, who owns the folders already.
    const bool root = geteuid() == 0;
    if (root) {
        const passwd* lp = getpwnam("lp");
        const group* lpGroup = getgrnam("lp");
        if (!lp || !lpGroup) {
            m_failure = QStringLiteral("the user lp is missing");
            return;
        }
        for (const QString& folder : folders)
            if (chown(QFile::encodeName(base.filePath(folder)).constData(), lp->pw_uid, lpGroup->gr_gid) != 0) {
                m_failure = QStringLiteral("cannot hand %1 to lp").arg(folder);
                return;
            }
    }

    const QString conf = QStringLiteral("Listen %1\n"
                                        "LogLevel warn\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(socket());
    // arg() fills every %1 from the one argument. ServerBin and DataDir point at the installed
    // CUPS, whose programs and data are shared.
    QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                   "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                   "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                   "Sandboxing Relaxed\n")
                        .arg(base.path());
    if (root)
        files += QStringLiteral("User lp\nGroup lp\n");
    if (!writeFile(base.filePath("cupsd.conf"), conf) || !writeFile(base.filePath("cups-files.conf"), files)) {
        m_failure = QStringLiteral("cannot write the configuration");
        return;
    }

    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -f cupsd stays in the foreground. Without it the daemon would detach, and m_daemon
    // would no longer stand for the process to watch and stop.
    m_daemon.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), base.filePath("cupsd.conf"),
                                             QStringLiteral("-s"), base.filePath("cups-files.conf")});
    if (!m_daemon.waitForStarted(10000)) {
        m_failure = QStringLiteral("cupsd does not start: ") + m_daemon.errorString();
        return;
    }
    // Has to come before the poll, since lpstat inherits this environment.
    UseServer();
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_daemon.state() != QProcess::Running) {
            m_failure = QStringLiteral("cupsd ended at once; see %1").arg(base.filePath("log/error_log"));
            return;
        }
        // The reply text decides: a scheduler that is down gives "is not running", which does not
        // contain "is running".
        if (QFile::exists(socket()) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("is running"))
            return;
        QThread::msleep(100);
    }
    m_failure = QStringLiteral("cupsd does not answer on ") + socket();
}

PrivateCups::~PrivateCups()
{
    // Also covers a start that failed before the daemon ran. The wait matters because m_dir is
    // destroyed after this body and deletes the folder the daemon writes to.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

QString PrivateCups::socket() const
{
    return m_dir.filePath(QStringLiteral("run/cups.sock"));
}

void PrivateCups::UseServer() const
{
    // The variable reaches the tools started later; the call below it is for libcups in this
    // process.
    qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    // Forgets the server libcups read before and closes its connection.
    cupsSetServer(nullptr);
}

QString PrivateCups::run(const QString& program, const QStringList& arguments, bool* ok) const
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start or runs past 30 seconds counts as failed too. The output read so
    // far is returned in any case, so callers that need certainty pass `ok`.
    const bool done = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PrivateCups::addPdfQueue(const QString& name)
{
    bool ok = false;
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, before it it
    // would ask for encryption.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                                    QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")},
        &ok);
    return ok;
}

bool PrivateCups::removeQueue(const QString& name)
{
    bool ok = false;
    run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, &ok);
    return ok;
}

bool PrivateCups::setAccepting(const QString& name, bool accepting)
{
    bool ok = false;
    run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {name}, &ok);
    return ok;
}

int PrivateCups::jobCount() const
{
    const QString jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    // lpstat prints a line per job. Skipping empty parts makes no output count as 0 instead of 1;
    // a failed lpstat without output gives 0 as well.
    return int(jobs.split(u'\n', Qt::SkipEmptyParts).size());
}

bool PrivateCups::waitForCompletedJobs(int count, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        const QString jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
        // Counts the completed jobs of the whole server, not those since the call: after two
        // finished jobs, waiting for one more takes a `count` of 3.
        if (jobs.split(u'\n', Qt::SkipEmptyParts).size() >= count)
            return true;
        QThread::msleep(200);
    }
    return false;
}

QStringList PrivateCups::CupsPdfFiles(const QString& titlePrefix)
{
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return {};
    const QDir folder(QFile::decodeName(user->pw_dir) + QStringLiteral("/PDF"));
    QString prefix = titlePrefix;
    // "Test page" becomes the filter "Test_page*.pdf". The prefix is part of a wildcard, so *, ?
    // and [ in a title act as patterns.
    prefix.replace(u' ', u'_');
    QStringList found;
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        found << folder.filePath(name);
    return found;
}

void SuiteCups::Start(const QStringList& queues)
{
    s_server = new PrivateCups;
    // Overwrites the reason left by an earlier suite. The first failure then keeps the remaining
    // queues from being added, so its text survives.
    s_failure = s_server->failed();
    for (const QString& queue : queues)
        if (s_failure.isEmpty() && !s_server->addPdfQueue(queue))
            s_failure = QStringLiteral("lpadmin could not add the queue ") + queue;
}

void SuiteCups::Stop()
{
    delete s_server;
    // Failure() tells a stopped server from a running one by this null.
    s_server = nullptr;
}

QString SuiteCups::Failure()
{
    return s_server ? s_failure : QStringLiteral("no print server started");
}
