#include "runtime/safe_file_writer.h"
#include "runtime/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace Runtime {

namespace {

constexpr qint64 CopyPieceSize = 1 << 20;

struct Reason {
    int number;
    QString text;
};

// The system's own words for the failures a user can act on, read back from
// the device's error text (Qt keeps the text, not the number).
Reason reasonOf(const QString& errorString, int osError = 0)
{
    struct Known {
        int code;
        int number;
        const char* text;
    };
    static const Known known[] = {
        {ENOSPC, ErrNo::DiskFull, "disk full"},
        {EDQUOT, ErrNo::DiskFull, "disk full (quota exceeded)"},
        {EFBIG, ErrNo::DiskFull, "the file is too large for this disk"},
        {EACCES, ErrNo::PermissionDenied, "permission denied"},
        {EPERM, ErrNo::PermissionDenied, "permission denied"},
        {EROFS, ErrNo::PermissionDenied, "the disk is read-only"},
        {ENOENT, ErrNo::PathNotFound, "the folder does not exist"},
        {ENOTDIR, ErrNo::PathNotFound, "the folder does not exist"},
        {EISDIR, ErrNo::PathFileAccessError, "a folder has that name"},
        {EIO, ErrNo::PathFileAccessError, "input/output error on the disk"},
    };
    for (const Known& k : known) {
        if (osError == k.code || (!errorString.isEmpty() && errorString.contains(qt_error_string(k.code))))
            return {k.number, QString::fromLatin1(k.text)};
    }
    return {ErrNo::PathFileAccessError, errorString.isEmpty() ? QStringLiteral("unknown error") : errorString};
}

RuntimeError failure(const QString& path, const Reason& reason)
{
    const QString kept = QFileInfo::exists(path) ? QStringLiteral("The file was left as it was.")
                                                 : QStringLiteral("No file was written.");
    return RuntimeError(reason.number, QStringLiteral("\"%1\" cannot be written: %2. %3")
                                           .arg(QDir::toNativeSeparators(path), reason.text, kept));
}

} // namespace

qint64 SafeFileWriter::CheckedDevice::writeData(const char* data, qint64 length)
{
    if (m_shortWrite)
        return -1;
    const qint64 written = m_file.write(data, length);
    if (written == length && m_file.error() == QFileDevice::NoError)
        return written;
    m_shortWrite = true;
    return -1;
}

SafeFileWriter::SafeFileWriter(const QString& path) : m_path(path), m_file(path), m_device(m_file)
{
    // Never written in place: a file that cannot get a temporary twin
    // beside it is not touched at all.
    m_file.setDirectWriteFallback(false);
    const QFileInfo target(path);
    if (target.isDir())
        throw failure(path, {ErrNo::PathFileAccessError, QStringLiteral("a folder has that name")});
    if (!target.absoluteDir().exists())
        throw failure(path, {ErrNo::PathNotFound, QStringLiteral("the folder does not exist")});
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_finished = true;
        // An existing file that may not be written is refused before any
        // system call that would tell why; ask the system.
        int osError = 0;
        if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
            osError = errno;
        throw failure(path, reasonOf(m_file.errorString(), osError));
    }
    m_device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

SafeFileWriter::~SafeFileWriter()
{
    Cancel();
}

void SafeFileWriter::Write(const QByteArray& bytes)
{
    throwIfFinished();
    if (m_device.write(bytes) != bytes.size())
        fail();
}

QIODevice& SafeFileWriter::Device()
{
    return m_device;
}

void SafeFileWriter::CheckWrites()
{
    throwIfFinished();
    if (m_device.ShortWrite() || m_file.error() != QFileDevice::NoError)
        fail();
}

void SafeFileWriter::Commit()
{
    throwIfFinished();
    // QSaveFile's commit does not notice a failure of its own last flush,
    // so the buffer is flushed and checked here, and the data is forced to
    // the disk, before the old file is replaced.
    if (m_device.ShortWrite() || !m_file.flush() || m_file.error() != QFileDevice::NoError)
        fail();
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int osError = errno;
        Cancel();
        throw failure(m_path, reasonOf(QString(), osError));
    }
    m_finished = true;
    if (!m_file.commit())
        throw failure(m_path, reasonOf(m_file.errorString()));
}

void SafeFileWriter::Cancel() noexcept
{
    if (m_finished)
        return;
    m_finished = true;
    m_device.close();
    m_file.cancelWriting();
    // Closing after cancelWriting removes the temporary file.
    m_file.commit();
}

void SafeFileWriter::throwIfFinished() const
{
    if (m_finished)
        throw failure(m_path, {ErrNo::PathFileAccessError, QStringLiteral("the file is closed")});
}

void SafeFileWriter::fail()
{
    Reason reason = reasonOf(m_file.errorString());
    if (reason.number == ErrNo::PathFileAccessError && m_file.handle() >= 0) {
        // A short write leaves no error text behind: one more byte into the
        // temporary file, which is thrown away anyway, tells the reason.
        const char probe = 0;
        if (::write(m_file.handle(), &probe, 1) < 0)
            reason = reasonOf(QString(), errno);
    }
    Cancel();
    throw failure(m_path, reason);
}

void SafeFileWriter::WriteFile(const QString& path, const QByteArray& bytes)
{
    SafeFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

void SafeFileWriter::CopyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::PathFileAccessError,
                           QStringLiteral("\"%1\" cannot be read: %2")
                               .arg(QDir::toNativeSeparators(source), in.errorString()));
    SafeFileWriter writer(target);
    while (!in.atEnd()) {
        const QByteArray piece = in.read(CopyPieceSize);
        if (in.error() != QFileDevice::NoError)
            throw RuntimeError(ErrNo::PathFileAccessError,
                               QStringLiteral("\"%1\" cannot be read: %2")
                                   .arg(QDir::toNativeSeparators(source), in.errorString()));
        writer.Write(piece);
    }
    writer.Commit();
}

} // namespace Runtime
