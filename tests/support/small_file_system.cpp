/*
 * Gives a test a tmpfs of limited size to fill up or turn read-only, and a way to drop root for a
 * while so that permissions count. The constructor either mounts or leaves a skip reason, and the
 * destructor unmounts only what was mounted. fillLeaving works through a single filler file, which
 * empty removes.
 */
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr char FillerName[] = ".filler";
constexpr uid_t NobodyId = 65534;

qint64 freeBytes(const QString& path)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Counts the blocks open to unprivileged users, in units of the fragment size.
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes) : m_bytes(bytes)
{
    if (!m_dir.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_skipReason = QStringLiteral("cannot mount a small tmpfs here (%1); run the tests as root to include this")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // The lazy unmount succeeds even with a file still open there. It runs before m_dir is
    // destroyed, which removes the folder.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallFileSystem::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString SmallFileSystem::file(const QString& relative) const
{
    return path() + relative;
}

void SmallFileSystem::fillLeaving(qint64 bytes)
{
    const QByteArray filler = QFile::encodeName(file(QString::fromLatin1(FillerName)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    // Fill to the brim, then give back what is to stay free, a page at a
    // time (the file system counts whole pages).
    const QByteArray block(64 * 1024, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    // Single bytes use up what is left once no block can be written.
    while (::write(fd, block.constData(), 1) > 0) {
    }
    struct stat info {};
    ::fstat(fd, &info);
    qint64 size = info.st_size;
    // With 4096-byte pages, asking for 10000 bytes on a full disk takes three cuts and leaves
    // 12288 free.
    while (size > 0 && freeBytes(path()) < bytes) {
        size = std::max<qint64>(0, size - 4096);
        if (::ftruncate(fd, size) != 0)
            break;
    }
    ::close(fd);
}

void SmallFileSystem::empty()
{
    QFile::remove(file(QString::fromLatin1(FillerName)));
}

bool SmallFileSystem::setReadOnly(bool readOnly)
{
    const QByteArray options = "size=" + QByteArray::number(m_bytes);
    // A remount changes the flags of the existing mount, so its files stay.
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return m_mounted && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", flags,
                                options.constData()) == 0;
}

AsOrdinaryUser::AsOrdinaryUser()
{
    // Only the effective id changes, which lets the destructor switch back to root.
    if (::geteuid() == 0)
        m_switched = ::seteuid(NobodyId) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    // Carrying on as the wrong user would distort later tests, so the process ends.
    if (m_switched && ::seteuid(0) != 0)
        std::abort();
}
