/*
 * Asks CUPS about a queue and about the calling thread's last request, and turns the answers into
 * text for the user, where an empty string means there is nothing to report.
 */
#include "printctl/cups_queue.h"

#include <cups/cups.h>

#include <cstring>
#include <memory>

namespace printctl::Internal {

namespace {

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

QString option(const cups_dest_t& dest, const char* name)
{
    // cupsGetOption gives null for an option the server did not send, which becomes an empty
    // string here.
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

} // namespace

QString QueueRefusal(const QString& name)
{
    // A queue with an instance ("queue/instance") is one queue to the server.
    const QByteArray queue = name.section(u'/', 0, 0).toUtf8();
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr));
    // Only an explicit "false" is a refusal; an unknown queue or a missing attribute counts as
    // taking jobs.
    if (!dest || option(*dest, "printer-is-accepting-jobs") != QLatin1String("false"))
        return {};
    const QString reason = option(*dest, "printer-state-message").trimmed();
    return reason.isEmpty() ? QStringLiteral("it is not accepting jobs")
                            : QStringLiteral("it is not accepting jobs (%1)").arg(reason);
}

QString LastRequestFailure()
{
    // Statuses below client-error-bad-request are successes of some kind.
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST)
        return {};
    const char* text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QString::fromUtf8(ippErrorString(cupsLastError()));
}

} // namespace printctl::Internal
