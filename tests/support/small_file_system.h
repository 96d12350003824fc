#pragma once
// A small file system of its own for one test (a tmpfs mounted on a
// temporary folder), so a test can really run out of room or find the disk
// read-only. Mounting needs root; where it is not allowed, skipReason()
// says why and the test skips.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes = 1 << 20);
    ~SmallFileSystem();

    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Why nothing was mounted, "" when it was.
    QString skipReason() const { return m_skipReason; }

    // The mount point, ending in "/", and a path inside it.
    QString path() const;
    QString file(const QString& relative) const;

    // Fills the file system with a filler file until only `bytes` (rounded up
    // to whole pages) are free.
    void fillLeaving(qint64 bytes);
    // Frees the room taken by fillLeaving.
    void empty();
    // Makes the whole file system read-only, or writable again.
    bool setReadOnly(bool readOnly);

private:
    QTemporaryDir m_dir;
    qint64 m_bytes;
    bool m_mounted = false;
    QString m_skipReason;
};

// The whole content of a file, empty when it cannot be read: what a test
// compares before and after a write that must leave the file as it was.
inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the rest of a scope as an ordinary user when the test runs as root,
// so that file permissions apply.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();

    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_switched = false;
};

// Skips the test, saying why, when `fs` could not be mounted.
#define SKIP_UNLESS_MOUNTED(fs)                                                   \
    if (!(fs).mounted()) {                                                        \
        std::printf("skipped: %s\n", qPrintable((fs).skipReason()));           \
        GTEST_SKIP() << qPrintable((fs).skipReason());                            \
    }
