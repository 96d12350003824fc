#pragma once
// Internal to the database layer: what a column's declared type means, how a
// value is turned into what the column holds, and how it is stored and read.
//
// SQLite keeps a declared type with every column and leaves its meaning to
// us. The declared names (upper or lower case, the part in parentheses being
// a size or precision):
//
//   SMALLINT            adSmallInt       16-bit integer
//   INTEGER, LONG       adInteger        32-bit integer
//   COUNTER             adInteger        32-bit integer that fills itself with
//                                        the row's number when a new row
//                                        leaves it unset ("AutoIncrement")
//   BYTE                adUnsignedTinyInt
//   SINGLE, REAL        adSingle
//   DOUBLE, FLOAT       adDouble
//   CURRENCY(p)         adCurrency       p is the column's precision
//   DATETIME, DATE      adDate           stored as "yyyy-MM-dd HH:mm:ss[.zzz]"
//   BIT, BOOLEAN        adBoolean        stored as 1 or 0
//   VARCHAR(n), TEXT(n) adVarWChar       at most n characters
//   LONGTEXT, MEMO      adLongVarWChar
//   LONGBINARY, BLOB    adLongVarBinary
//   (none or other)     adVariant        values keep the kind they were given
//
// Null is stored as SQL NULL in every column.

#include "ado/ado_types.h"
#include "ado/sqlite_db.h"

#include <QString>
#include <QVariant>

namespace ADODB::Internal {

struct ColumnInfo {
    QString name;
    DataTypeEnum type = adVariant;
    qint64 definedSize = 0;  // characters for adVarWChar, else bytes
    int precision = 0;
    int numericScale = 0;
    bool autoIncrement = false;
};

ColumnInfo ParseDeclaredType(const QString& name, const QString& declared);

// The declared type to write for a column; throws for a type the layer
// does not store.
QString DeclaredType(DataTypeEnum type, qint64 definedSize, int precision, bool autoIncrement);

// The value as the column holds it: null stays null, other values are
// converted to the column's kind, or refused with Err::MultipleStep.
QVariant Coerce(const ColumnInfo& column, const QVariant& value);

// Binds an already coerced value.
void Bind(Statement& statement, int index, const ColumnInfo& column, const QVariant& value);

// Reads column `index` of the statement's current row as the column's kind.
QVariant Read(const Statement& statement, int index, const ColumnInfo& column);

bool IsNull(const QVariant& value);

} // namespace ADODB::Internal
