#pragma once
// The error value that every failure of the program carries: a number, the
// run time's standard message for that number, and a description supplied by
// whoever raised it. Thrown as a C++ exception and caught by error handlers.

#include <QString>
#include <QByteArray>
#include <exception>

namespace ErrNo {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int InternalError = 51;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
constexpr int PrinterError = 482;
// The database provider's unspecified failure (&H80004005).
constexpr int Unspecified = static_cast<int>(0x80004005u);
} // namespace ErrNo

// The run time's own wording for an error number; numbers it does not know
// read "Application-defined or object-defined error".
QString StandardMessage(int number);

class RuntimeError : public std::exception {
public:
    // The description defaults to the standard message.
    explicit RuntimeError(int number, const QString& description = QString(),
                          const QString& source = QString());

    int Number() const { return m_number; }
    QString Message() const { return StandardMessage(m_number); }
    QString Description() const { return m_description; }
    QString Source() const { return m_source; }

    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

// Turns whatever was thrown into the program's error value: a RuntimeError
// stays as it is; any other exception becomes an internal error whose
// description is its what() text.
RuntimeError ToRuntimeError(const std::exception_ptr& error);
