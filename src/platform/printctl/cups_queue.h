#pragma once
// What the print server says of a queue and of the last job given to it.
// Qt's print engine hands each finished document to CUPS itself and throws
// CUPS' answer away, so a queue that refuses jobs would lose them without a
// word; these ask CUPS directly. For the control's own use.

#include <QString>

namespace printctl::Internal {

// Why the queue `name` will not take a job now: "it is not accepting jobs",
// with the server's reason when it gives one; "" when it takes jobs or the
// server cannot say.
QString QueueRefusal(const QString& name);

// Why the last request this thread made to the print server failed, such as
// the job a document was handed over as; "" when it succeeded.
QString LastRequestFailure();

} // namespace printctl::Internal
