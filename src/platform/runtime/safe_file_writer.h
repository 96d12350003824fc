#pragma once
// The one way a file the user owns is replaced: the new content goes to a
// temporary file beside it, every write and the last flush are checked, and
// only a complete file takes the old one's place. On any failure the old
// file stays whole and a RuntimeError names the file and the reason
// (disk full, permission denied, ...).

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace Runtime {

class SafeFileWriter {
public:
    // Starts the new content of `path`; raises when it cannot be started
    // (folder missing or not writable, the file read-only).
    explicit SafeFileWriter(const QString& path);
    // Anything not committed is thrown away; the old file stays.
    ~SafeFileWriter();

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Appends bytes; raises (and gives up the new content) when not all of
    // them could be written.
    void Write(const QByteArray& bytes);

    // The device for writers that write by themselves (a PDF writer). Their
    // errors are found by Commit.
    QIODevice& Device();

    // Raises when a write through Device() has failed so far, so a long
    // writer can stop early; the new content is then given up.
    void CheckWrites();

    // Flushes, checks that everything reached the disk, and puts the new
    // file in place of the old one. Raises when anything failed; the old file
    // is then unchanged.
    void Commit();

    // Gives up the new content; the old file stays as it was.
    void Cancel() noexcept;

    QString FileName() const { return m_path; }

    // `path` becomes exactly `bytes`, or stays as it was and this raises.
    static void WriteFile(const QString& path, const QByteArray& bytes);
    // `target` becomes a copy of `source`, or stays as it was and this raises.
    static void CopyFile(const QString& source, const QString& target);

private:
    // Passes writes on to the file and remembers any that did not take
    // every byte, which QSaveFile itself does not: a short write leaves
    // no error behind.
    class CheckedDevice final : public QIODevice {
    public:
        explicit CheckedDevice(QSaveFile& file) : m_file(file) {}
        bool ShortWrite() const { return m_shortWrite; }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 length) override;

    private:
        QSaveFile& m_file;
        bool m_shortWrite = false;
    };

    // Raises once the new content is committed or given up.
    void throwIfFinished() const;
    [[noreturn]] void fail();

    QString m_path;
    QSaveFile m_file;
    CheckedDevice m_device;
    bool m_finished = false;
};

} // namespace Runtime
