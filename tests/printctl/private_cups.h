#pragma once
// A print server of the test's own: cupsd on a Unix socket in a temporary
// folder, with its own configuration, spool and logs, and queues that write
// PDF files through cups-pdf. Nothing of the machine's own print server is
// used or changed.
//
// libcups reads CUPS_SERVER once, when a process first asks for printers, and
// keeps the server and its connection: a test starts its server (which sets
// CUPS_SERVER) before anything in the process looks up printers, and a server
// started later in the same process (a repeated suite) is pointed at with
// UseServer().

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PrivateCups {
public:
    // Starts the daemon and points CUPS_SERVER at it; failed() says why it
    // could not.
    PrivateCups();
    // Stops the daemon it started.
    ~PrivateCups();

    QString failed() const { return m_failure; }
    QString socket() const;
    // Points CUPS_SERVER and libcups, which keeps the server it first read,
    // at this server.
    void UseServer() const;

    // Adds an enabled queue that prints into PDF files; false on failure.
    bool addPdfQueue(const QString& name);
    bool removeQueue(const QString& name);
    // cupsaccept or cupsreject on a queue; false on failure.
    bool setAccepting(const QString& name, bool accepting);
    // The jobs the server knows of, waiting or done.
    int jobCount() const;

    // Waits until `count` jobs have completed; false after `seconds`.
    bool waitForCompletedJobs(int count, int seconds = 60);

    // The PDF files cups-pdf has written for jobs whose title starts with
    // `titlePrefix` (blanks written as "_"), in the folder it writes to.
    static QStringList CupsPdfFiles(const QString& titlePrefix);

private:
    QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_failure;
};

// One print server for a whole test suite: started with its queues in
// SetUpTestSuite, stopped in TearDownTestSuite.
class SuiteCups {
public:
    static void Start(const QStringList& queues);
    static void Stop();
    static PrivateCups& Server() { return *s_server; }
    // Why the server or its queues are not there; "" when they are.
    static QString Failure();

private:
    static inline PrivateCups* s_server = nullptr;
    static inline QString s_failure;
};

// A test fixture on `Base` whose suite has a print server of its own, with
// the queues "MarquillSheets" and "MarquillSpare", and whose tests print on
// it: each test starts with CUPS_SERVER pointed at it, whatever Base pointed
// it at when it was made.
template <typename Base = ::testing::Test>
class WithSuiteCups : public Base {
protected:
    static void SetUpTestSuite() { SuiteCups::Start({QStringLiteral("MarquillSheets"), QStringLiteral("MarquillSpare")}); }
    static void TearDownTestSuite() { SuiteCups::Stop(); }
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_EQ(SuiteCups::Failure(), QString()) << SuiteCups::Failure().toStdString();
        SuiteCups::Server().UseServer();
    }
};
