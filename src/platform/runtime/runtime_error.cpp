/*
 * Supplies the wording for error numbers and builds the error value thrown across the program. The
 * constructor falls back on StandardMessage when no description is given, and ToRuntimeError
 * relies on that fallback for failures that bring no text of their own. Handlers can therefore
 * pass on any caught exception as one type with a number and a readable description.
 */
#include "runtime/runtime_error.h"

#include <QHash>
#include <new>

QString StandardMessage(int number)
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<int, QString> messages = {
        {3, QStringLiteral("Return without GoSub")},
        {ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")},
        {ErrNo::Overflow, QStringLiteral("Overflow")},
        {ErrNo::OutOfMemory, QStringLiteral("Out of memory")},
        {ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range")},
        {10, QStringLiteral("This array is fixed or temporarily locked")},
        {ErrNo::DivisionByZero, QStringLiteral("Division by zero")},
        {ErrNo::TypeMismatch, QStringLiteral("Type mismatch")},
        {28, QStringLiteral("Out of stack space")},
        {ErrNo::InternalError, QStringLiteral("Internal error")},
        {ErrNo::BadFileNameOrNumber, QStringLiteral("Bad file name or number")},
        {ErrNo::FileNotFound, QStringLiteral("File not found")},
        {54, QStringLiteral("Bad file mode")},
        {55, QStringLiteral("File already open")},
        {57, QStringLiteral("Device I/O error")},
        {ErrNo::FileAlreadyExists, QStringLiteral("File already exists")},
        {ErrNo::DiskFull, QStringLiteral("Disk full")},
        {62, QStringLiteral("Input past end of file")},
        {67, QStringLiteral("Too many files")},
        {68, QStringLiteral("Device unavailable")},
        {ErrNo::PermissionDenied, QStringLiteral("Permission denied")},
        {71, QStringLiteral("Disk not ready")},
        {74, QStringLiteral("Can't rename with different drive")},
        {ErrNo::PathFileAccessError, QStringLiteral("Path/File access error")},
        {ErrNo::PathNotFound, QStringLiteral("Path not found")},
        {ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set")},
        {ErrNo::InvalidUseOfNull, QStringLiteral("Invalid use of Null")},
        {ErrNo::InvalidPropertyValue, QStringLiteral("Invalid property value")},
        {424, QStringLiteral("Object required")},
        {440, QStringLiteral("Automation error")},
        {ErrNo::InvalidPicture, QStringLiteral("Invalid picture")},
        {ErrNo::PrinterError, QStringLiteral("Printer error")},
        {ErrNo::Unspecified, QStringLiteral("Unspecified error")},
    };
    const auto it = messages.constFind(number);
    // A number missing from the table, such as 1000, still gets a text, so the result is never
    // empty.
    return it != messages.constEnd() ? *it
                                     : QStringLiteral("Application-defined or object-defined error");
}

// The UTF-8 copy is made from m_description, so that member must stay declared before m_what:
// members are initialised in the order of their declaration. The copy is kept because what() hands
// out a pointer into it, which is good only as long as the object lives. With number 53 and "File
// not found: a.txt", Description() and what() give that text, while Message() gives "File not
// found".
RuntimeError::RuntimeError(int number, const QString& description, const QString& source)
    : m_number(number),
      m_description(description.isEmpty() ? StandardMessage(number) : description),
      m_source(source),
      m_what(m_description.toUtf8())
{
}

RuntimeError ToRuntimeError(const std::exception_ptr& error)
{
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error)
        return RuntimeError(ErrNo::InternalError);
    try {
        // Throwing again lets the catch clauses sort the exception by its type. The two special
        // types derive from std::exception and must stay ahead of it, or their numbers would be
        // lost.
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RuntimeError(ErrNo::OutOfMemory);
    } catch (const std::exception& e) {
        // An empty what() text ends up as the standard "Internal error".
        return RuntimeError(ErrNo::InternalError, QString::fromUtf8(e.what()));
    } catch (...) {
        // Reached by thrown values outside std::exception, such as an int, which have no text to
        // take over.
        return RuntimeError(ErrNo::InternalError);
    }
}
