#pragma once
// A fresh application folder for one test: every module's values reset and
// strAppPath pointing at an empty temporary folder.

#include <QString>
#include <QTemporaryDir>

class TempAppDir {
public:
    TempAppDir();
    ~TempAppDir();

    // The folder, ending in "/".
    QString path() const;
    // A path inside the folder.
    QString file(const QString& relative) const;
    // Writes a file with the given bytes, creating folders on the way.
    void write(const QString& relative, const QByteArray& bytes = QByteArray()) const;
    // The whole text of a file, "" when missing.
    QString read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};
