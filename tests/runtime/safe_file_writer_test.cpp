// Replacing a file whole or not at all, on a real file system that is full,
// read-only or not writable.

#include "runtime/runtime_error.h"
#include "runtime/safe_file_writer.h"
#include "support/error_of.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>

namespace {

using Runtime::SafeFileWriter;

void writePlainly(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray pattern(qint64 size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i % 61);
    return bytes;
}

// The files of a folder apart from the filler, so a test sees any leftover
// temporary file.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(SafeFileWriter, ReplacesAFileWholeAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.lbl"));
    writePlainly(path, "old content");
    ::chmod(QFile::encodeName(path).constData(), 0640);

    const QByteArray large = pattern(3 << 20, 'a');
    SafeFileWriter::WriteFile(path, large);
    EXPECT_EQ(FileBytes(path), large);
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    const QString copy = dir.filePath(QStringLiteral("copy.lbl"));
    SafeFileWriter::CopyFile(path, copy);
    EXPECT_EQ(FileBytes(copy), large);

    // Given up before it was committed: the old file stays, no trace beside it.
    {
        SafeFileWriter writer(copy);
        writer.Write("half");
    }
    EXPECT_EQ(FileBytes(copy), large);
    EXPECT_EQ(filesIn(dir.path()).join(u'|'), QStringLiteral("copy.lbl|shop.lbl"));
}

// Content that the last flush has to write, and content written straight
// through: on a full disk both fail, and the old file stays byte for byte.
TEST(SafeFileWriter, AFullDiskKeepsTheOldFileAndSaysSo)
{
    struct Case {
        const char* what;
        qint64 size;
        bool throughDevice;
    };
    const Case cases[] = {
        {"small enough to sit in the write buffer", 12 * 1024, false},
        {"written straight through", 3 << 20, false},
        {"written by another writer through the device", 400 * 1024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem fs(8 << 20);
        SKIP_UNLESS_MOUNTED(fs);
        const QString path = fs.file(QStringLiteral("Price Tags.lbl"));
        const QByteArray old = pattern(256 * 1024, 'A');
        writePlainly(path, old);
        fs.fillLeaving(4096);

        const QByteArray fresh = pattern(c.size, 'a');
        const RuntimeError error = RaisedBy([&] {
            if (!c.throughDevice) {
                SafeFileWriter::WriteFile(path, fresh);
                return;
            }
            SafeFileWriter writer(path);
            writer.Device().write(fresh); // as QPdfWriter does: the result is not looked at
            writer.Commit();
        });
        EXPECT_EQ(error.Number(), ErrNo::DiskFull);
        EXPECT_TRUE(error.Description().contains(path)) << error.Description().toStdString();
        EXPECT_TRUE(error.Description().contains(QStringLiteral("disk full"))) << error.Description().toStdString();
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(filesIn(fs.path()).join(u'|'), QStringLiteral(".filler|Price Tags.lbl"));

        // Once there is room again the same save goes through.
        fs.empty();
        SafeFileWriter::WriteFile(path, fresh);
        EXPECT_EQ(FileBytes(path), fresh);
    }
}

TEST(SafeFileWriter, AFileThatMayNotBeWrittenIsLeftAsItWas)
{
    SmallFileSystem fs;
    SKIP_UNLESS_MOUNTED(fs);
    const QString folder = fs.file(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/shop.lbl");
    writePlainly(path, "old");

    // A folder the user may not write into, then a read-only disk.
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    RuntimeError error = RaisedBy([&] {
        AsOrdinaryUser user;
        SafeFileWriter::WriteFile(path, "new");
    });
    EXPECT_EQ(error.Number(), ErrNo::PermissionDenied);
    EXPECT_TRUE(error.Description().contains(path)) << error.Description().toStdString();
    EXPECT_TRUE(error.Description().contains(QStringLiteral("permission denied"))) << error.Description().toStdString();
    EXPECT_EQ(FileBytes(path), "old");

    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(fs.setReadOnly(true));
    error = RaisedBy([&] { SafeFileWriter::WriteFile(path, "new"); });
    fs.setReadOnly(false);
    EXPECT_EQ(error.Number(), ErrNo::PermissionDenied);
    EXPECT_TRUE(error.Description().contains(QStringLiteral("read-only"))) << error.Description().toStdString();
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(filesIn(folder).join(u'|'), QStringLiteral("shop.lbl"));
}

TEST(SafeFileWriter, ATargetThatIsNoFileIsNamedWithTheReason)
{
    QTemporaryDir dir;
    struct Case {
        QString path;
        int number;
        const char* reason;
    };
    QDir(dir.path()).mkdir(QStringLiteral("taken.lbl"));
    const Case cases[] = {
        {dir.filePath(QStringLiteral("taken.lbl")), ErrNo::PathFileAccessError, "a folder has that name"},
        {dir.filePath(QStringLiteral("gone/shop.lbl")), ErrNo::PathNotFound, "the folder does not exist"},
    };
    for (const Case& c : cases) {
        const RuntimeError error = RaisedBy([&] { SafeFileWriter::WriteFile(c.path, "new"); });
        EXPECT_EQ(error.Number(), c.number) << c.path.toStdString();
        EXPECT_TRUE(error.Description().contains(c.path));
        EXPECT_TRUE(error.Description().contains(QString::fromLatin1(c.reason))) << error.Description().toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.lbl"))).isDir());
}
