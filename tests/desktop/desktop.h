#pragma once
// A desktop of the program's own for the tests that need a window manager:
// an X server (Xvfb) on a display no one else uses, with openbox managing
// its windows, started before the QApplication and stopped after the tests.
// Where either program is missing the tests skip and say why.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

class TestDesktop {
public:
    // Starts the server and the window manager; nothing when one is missing.
    bool Start();
    void Stop();

    bool Running() const { return m_running; }
    // Why there is no desktop.
    const QString& Missing() const { return m_missing; }
    QString Display() const { return QStringLiteral(":%1").arg(m_display); }

    // Runs an X tool (xdotool, xprop) on the desktop; its output.
    QString Run(const QString& program, const QStringList& arguments) const;

    // The client windows of the desktop, bottom to top, as the window
    // manager stacks them.
    QList<quint64> Stacking() const;

    // A click of the left button at a point of the screen, through the X
    // server, as a user's click comes.
    void ClickAt(int x, int y) const;

private:
    bool StartServer();
    bool StartWindowManager();

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
    int m_display = 0;
    bool m_running = false;
    QString m_missing;
};

// The one desktop of the test binary.
TestDesktop& Desktop();
