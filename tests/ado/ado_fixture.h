#pragma once
// What the database tests share: a temporary folder, databases made from SQL
// text in it, connection strings as the program writes them, and a check of
// the error a call raises.

#include "ado/ado.h"
#include "ado/database_script.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

inline QString JetConnect(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=") + path +
           QStringLiteral(";Mode=Read|Write");
}

// The error a call raises; a RuntimeError with number 0 when it raises none.
inline RuntimeError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, QStringLiteral("no error"));
}

class AdoTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A database file made from SQL text.
    QString MakeDatabase(const QString& name, const QString& sql) const
    {
        const QString path = Path(name);
        ADODB::BuildDatabaseFile(path, {sql});
        return path;
    }

    ADODB::Connection Open(const QString& path) const
    {
        ADODB::Connection cnn;
        cnn.Open(JetConnect(path));
        return cnn;
    }

    // Names and sizes of the folder's files, to see that nothing changed.
    QStringList Listing() const
    {
        QStringList entries;
        for (const QFileInfo& info : QDir(m_dir.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            entries << info.fileName() + QLatin1Char(':') + QString::number(info.size());
        return entries;
    }

private:
    QTemporaryDir m_dir;
};
