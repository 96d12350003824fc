#include "core/master_drawing.h"

#include "ado/connection.h"
#include "ado/drawing_blob.h"
#include "ado/recordset.h"
#include "core/project_files.h"

namespace MasterDrawing {

namespace {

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
    table.cnn.Open(ProjectFiles::ReadOnlyConnectionString(projectPath));
    table.rs.Open(QStringLiteral("PicTable"), table.cnn, ADODB::adOpenKeyset, ADODB::adLockReadOnly);
    if (table.rs.RecordCount() == 0)
        return std::nullopt;
    table.rs.MoveFirst();
    return DrawingBlob::Unwrap(table.rs.Fields()["Picture"].Value());
}

} // namespace MasterDrawing
