#pragma once
// Drives the modal windows a call opens, one after another in the order they
// come up: each is handed to the next step while it runs. A modal window
// for which no step is left is a failure and is dismissed, so that a test
// never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class ModalDriver {
public:
    using Step = std::function<void(QDialog&)>;

    // The next modal window should be `objectName`; `step` works it.
    ModalDriver& Then(const QString& objectName, Step step)
    {
        m_steps.enqueue({objectName, std::move(step)});
        return *this;
    }

    void Run(const std::function<void()>& call)
    {
        QTimer poll;
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
        poll.start();
        call();
        poll.stop();
        EXPECT_TRUE(m_steps.isEmpty()) << m_steps.size() << " modal window(s) never came up, the next being "
                                       << (m_steps.isEmpty() ? "" : qPrintable(m_steps.head().name));
    }

    // Names of the modal windows driven so far, in order.
    QStringList seen;

private:
    struct Pending {
        QString name;
        Step step;
    };

    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        for (const QPointer<QDialog>& done : std::as_const(m_driven))
            if (done == dialog)
                return;
        m_driven.append(dialog);
        seen.append(dialog->objectName());
        if (m_steps.isEmpty()) {
            ADD_FAILURE() << "unexpected modal window " << qPrintable(dialog->objectName());
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
            return;
        }
        Pending next = m_steps.dequeue();
        EXPECT_EQ(dialog->objectName(), next.name);
        QPointer<QDialog> target = dialog;
        // Run outside this timer's slot, so that a window the step opens
        // is driven too.
        QTimer::singleShot(0, dialog, [target, step = std::move(next.step)] {
            if (target)
                step(*target);
        });
    }

    QQueue<Pending> m_steps;
    QList<QPointer<QDialog>> m_driven;
};
