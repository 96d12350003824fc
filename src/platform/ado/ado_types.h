#pragma once
// Codes shared by the database layer and its callers: cursor and lock types,
// field types, object states and the error numbers the layer raises.
//
// The numbers are the ones the program's database code is written against
// (keyset cursor 1, optimistic locking 3, table command 2, field type 202 ...),
// so that code reads the same whatever engine sits underneath. The engine is
// SQLite; every file the program calls a database is an SQLite 3 file.

#include "runtime/runtime_error.h"

namespace ADODB {

enum CursorTypeEnum {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};

enum CommandTypeEnum {
    adCmdUnspecified = -1,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4,
    adCmdUnknown = 8,
    adCmdTableDirect = 512,
};

enum CursorLocationEnum {
    adUseServer = 2,
    adUseClient = 3,
};

enum ObjectStateEnum {
    adStateClosed = 0,
    adStateOpen = 1,
};

enum EditModeEnum {
    adEditNone = 0,
    adEditInProgress = 1,
    adEditAdd = 2,
};

enum AffectEnum {
    adAffectCurrent = 1,
};

// Field and column types. A column's type is its declared type in the file;
// see column_type.h for the declared names each code is written as.
enum DataTypeEnum {
    adEmpty = 0,
    adSmallInt = 2,        // 16-bit integer
    adInteger = 3,         // 32-bit integer
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,        // fixed point, four decimals
    adDate = 7,
    adBoolean = 11,
    adVariant = 12,        // a column without a declared type: values keep their own kind
    adUnsignedTinyInt = 17,
    adVarWChar = 202,      // text of a defined size (in characters)
    adLongVarWChar = 203,  // long text
    adLongVarBinary = 205, // long binary (bytes)
};

// Error numbers raised by the layer (RuntimeError::Number()).
namespace Err {
// The provider's unspecified failure: a file that is missing or not a
// database, a locked or read-only file, a full disk.
constexpr int Unspecified = ErrNo::Unspecified;                       // &H80004005
constexpr int InvalidArgument = 3001;
constexpr int NoCurrentRecord = 3021;
constexpr int IllegalOperation = 3219;
constexpr int NotUpdatable = 3251;
constexpr int ItemNotFound = 3265;
constexpr int ObjectInCollection = 3367;
constexpr int ObjectClosed = 3704;
constexpr int ObjectOpen = 3705;
constexpr int ProviderNotFound = 3706;
constexpr int ConnectionNotUsable = 3709;
// A value the field cannot take (wrong kind, out of range, too long).
constexpr int MultipleStep = static_cast<int>(0x80040E21u);
// A table definition the storage refuses.
constexpr int CommandError = static_cast<int>(0x80040E14u);
constexpr int DatabaseExists = static_cast<int>(0x80040E17u);
constexpr int NoSuchTable = static_cast<int>(0x80040E37u);
// The row to update or delete is no longer in the table.
constexpr int RowNotFound = static_cast<int>(0x80040E38u);
constexpr int NoTransaction = static_cast<int>(0x8004D00Eu);
} // namespace Err

} // namespace ADODB
