#include "core/master_drawing.h"

#include "ado/connection.h"
#include "ado/drawing_blob.h"
#include "ado/recordset.h"

namespace MasterDrawing {

namespace {

// The path quoted, so that no character of a file name can add a part to
// the connection string.
QString readOnlyConnectionString(const QString& path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=\"") + quoted
           + QStringLiteral("\";Mode=Read");
}

// Closes what is open when the read ends, however it ends.
struct OpenTable {
    ADODB::Connection cnn;
    ADODB::Recordset rs;
    ~OpenTable()
    {
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        if (cnn.State() == ADODB::adStateOpen)
            cnn.Close();
    }
};

} // namespace

std::optional<QByteArray> Read(const QString& projectPath)
{
    OpenTable table;
    table.cnn.Open(readOnlyConnectionString(projectPath));
    table.rs.Open(QStringLiteral("PicTable"), table.cnn, ADODB::adOpenKeyset, ADODB::adLockReadOnly);
    if (table.rs.RecordCount() == 0)
        return std::nullopt;
    table.rs.MoveFirst();
    return DrawingBlob::Unwrap(table.rs.Fields()["Picture"].Value());
}

} // namespace MasterDrawing
