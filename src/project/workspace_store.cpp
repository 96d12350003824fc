// The workspace store: page databases, thumb databases and the picture store
// of the open project, and moving drawings between canvases and rows.

#include "ado/drawing_blob.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/project_files.h"
#include "drawctl/widgets/drawctl.h"
#include "project/label_project.h"
#include "runtime/file_system.h"

#include <QFile>

namespace {

// Pictures move between the picture store and files in pieces of this size.
constexpr long PieceSize = 16384;

} // namespace

void LabelProject::OpenCurLb(int16_t label)
{
    ReportedAs(QStringLiteral("OpenCurLb"), ErrorOrigin::MainWindow, [&] {
        cnnSub = ADODB::Connection();
        cnnSub.Open(ProjectFiles::WorkingConnectionString(ProjectFiles::PageDatabase(label)), QString(), QString());
        rs = ADODB::Recordset();
        rs.Open(QStringLiteral("PicTable"), cnnSub, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    });
}

void LabelProject::CloseCurLb()
{
    if (rs.State() == ADODB::adStateOpen)
        rs.Close();
    rs = ADODB::Recordset();
    if (cnnSub.State() == ADODB::adStateOpen)
        cnnSub.Close();
    cnnSub = ADODB::Connection();
}

bool LabelProject::FirstPageRow()
{
    rs.MoveFirst();
    return !rs.EndOfFile();
}

WorkingTable LabelProject::OpenSubLb(const QString& path, const QString& table)
{
    return ReportedAs(QStringLiteral("OpenSubLb"), ErrorOrigin::MainWindow,
                      [&] { return WorkingTable(ProjectFiles::WorkingConnectionString(path), table); });
}

void LabelProject::WriteBlob(const QString& page)
{
    writeBlob(page, rs);
}

void LabelProject::WriteBlob(const QString& page, WorkingTable& thumb)
{
    writeBlob(page, thumb.records);
}

void LabelProject::writeBlob(const QString& page, ADODB::Recordset& row)
{
    ReportedAs(QStringLiteral("WriteBlob"), ErrorOrigin::MainWindow, [&] {
        drawctl::DrawCtl* canvas = nullptr;
        if (page == QStringLiteral("master")) {
            canvas = pdMaster;
        } else if (page == QStringLiteral("label")) {
            deleteLock();
            canvas = pdWork;
        }
        if (!canvas)
            throw RuntimeError(ErrNo::InvalidProcedureCall);
        row.Fields()["Picture"] = DrawingBlob::Wrap(canvas->SaveToMemory());
        row.Update();
    });
}

drawctl::DrawCtl* LabelProject::canvasForPage(const QString& page)
{
    if (page == QStringLiteral("master"))
        return pdMaster;
    if (page == QStringLiteral("preview"))
        return drawPreView;
    return pdLabel;
}

void LabelProject::ReadBlob(const QString& page)
{
    readBlob(page, rs);
}

void LabelProject::ReadBlob(const QString& page, const WorkingTable& thumb)
{
    readBlob(page, thumb.records);
}

void LabelProject::readBlob(const QString& page, const ADODB::Recordset& row)
{
    readBlob(canvasForPage(page), row);
}

void LabelProject::readBlob(drawctl::Drawing* drawing, const ADODB::Recordset& row)
{
    ReportedAs(QStringLiteral("ReadBlob"), ErrorOrigin::MainWindow, [&] {
        const ADODB::Field picture = row.Fields()["Picture"];
        if (!drawing)
            throw RuntimeError(ErrNo::ObjectNotSet);
        if (picture.ActualSize() == 0) {
            drawing->ActivePage().Objects().Clear();
            return;
        }
        drawing->LoadFromMemory(picture.Value().toByteArray());
    });
}

bool LabelProject::keepsStoredDrawing() const
{
    // Composing a page clears its undo history: anything the user has done
    // to it since shows as a step there.
    return m_shownPageUnread && pdWork->document().UndoStack().isClean();
}

void LabelProject::SaveCurLb(int16_t label)
{
    // A page whose drawing could not be read shows without it; writing the
    // canvas back would put an empty drawing in its place. Its work copy and
    // thumb copy stay as they are until the user draws on it.
    if (label == intCurSelectTab - 1 && label != 0) {
        if (keepsStoredDrawing())
            return;
        m_shownPageUnread = false;
    }

    const QString page = label != 0 ? QStringLiteral("label") : QStringLiteral("master");
    WriteBlob(page);
    ReadImgDB(label);

    // The thumb copy: the page with its pictures reduced, in a fresh database.
    Runtime::FileCopy(ProjectFiles::BlankPageDatabase(), ProjectFiles::ThumbDatabase(label));
    WorkingTable thumb = OpenSubLb(ProjectFiles::ThumbDatabase(label), QStringLiteral("PicTable"));
    thumb.records.AddNew();
    thumb.records.Update();
    thumb.records.MoveLast();
    WriteBlob(page, thumb);
    thumb.Close();

    if (label == 0) {
        // The master comes back with its full pictures.
        ReadBlob(QStringLiteral("master"));
        showMasterPD();
    }
}

void LabelProject::ReadImgDB(int16_t label)
{
    // A page whose pictures could not be reduced keeps them whole in its
    // thumb copy; the flush goes on.
    Guarded(QStringLiteral("ReadImgDB"), ErrorOrigin::MainWindow, [&] {
        WorkingTable store(ProjectFiles::PictureStoreConnectionString(), QStringLiteral("PicCollection"));
        ADODB::Recordset& rsImage = store.records;

        DrawAdapter::SetActivePD(label != 0 ? pdWork : pdMaster);
        const drawctl::Objects objects = DrawAdapter::pdObjects;
        if (objects.Count() <= 0 || rsImage.RecordCount() <= 0)
            return;
        const QString output = ProjectFiles::PictureOutput();
        for (rsImage.MoveFirst(); !rsImage.EndOfFile(); rsImage.MoveNext()) {
            const QVariant rowLabel = rsImage.Fields()["LabelId"].Value();
            const QVariant rowObject = rsImage.Fields()["OBJId"].Value();
            if (!rowLabel.isValid() || rowLabel.isNull() || !rowObject.isValid() || rowObject.isNull()
                || rowLabel.toInt() != label)
                continue;
            for (int position = objects.Count(); position >= 1; --position) {
                if (objects.Item(position).ObjectId() != rowObject.toInt())
                    continue;
                const ADODB::Field picture = rsImage.Fields()["Picture"];
                QFile file(output);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw RuntimeError(ErrNo::PathFileAccessError, QStringLiteral("%1 cannot be written.").arg(output));
                const long length = picture.ActualSize();
                if (length % PieceSize != 0)
                    file.write(picture.GetChunk(length % PieceSize).toByteArray());
                for (long i = 0; i < length / PieceSize; ++i)
                    file.write(picture.GetChunk(PieceSize).toByteArray());
                file.close();
                objects.ItemById(rowObject.toInt()).Fill().LoadPictureFile(output);
                break;
            }
        }
    });
}

void LabelProject::WriteImgDB(const QString& pictureFile, int16_t label, int16_t objectId)
{
    WorkingTable store(ProjectFiles::PictureStoreConnectionString(), QStringLiteral("PicCollection"));
    ADODB::Recordset& rsImage = store.records;

    QFile file(pictureFile);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(pictureFile));
    const qint64 length = file.size();
    rsImage.AddNew();
    rsImage.Fields()["OBJId"] = objectId;
    rsImage.Fields()["LabelId"] = label;
    ADODB::Field picture = rsImage.Fields()["Picture"];
    if (length % PieceSize != 0)
        picture.AppendChunk(file.read(length % PieceSize));
    for (qint64 i = 0; i < length / PieceSize; ++i)
        picture.AppendChunk(file.read(PieceSize));
    rsImage.Update();
}
