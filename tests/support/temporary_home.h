#pragma once
// Points the user's home (and with it the documents folder that
// QStandardPaths names) at a folder of the test's own for the lifetime of
// the object.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class TemporaryHome {
public:
    // `home` becomes the home folder; its "Documents" is made when
    // `withDocuments` is set.
    explicit TemporaryHome(const QString& home, bool withDocuments = true)
        : m_home(qgetenv("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
        // No user-dirs file of the real user moves the documents folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        m_path = home;
        if (withDocuments)
            QDir().mkpath(documents());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_home);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString documents() const { return m_path + QStringLiteral("/Documents"); }

private:
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadConfig;
    QString m_path;
};
