// The workspace store: page databases, thumb databases and the picture store
// of the open project, and moving drawings between canvases and rows.

#include "core/draw_adapter.h"
#include "ado/drawing_blob.h"
#include "core/error_handler.h"
#include "project/project_errors.h"
#include "runtime/file_system.h"
#include "project/label_project.h"
#include "core/main_module.h"

#include <QFile>

namespace {

// Pictures move between the picture store and files in pieces of this size.
constexpr long PieceSize = 16384;

using ProjectErrors::Reported;

void closeQuietly(ADODB::Recordset& recordset, ADODB::Connection& connection)
{
    if (recordset.State() == ADODB::adStateOpen)
        recordset.Close();
    recordset = ADODB::Recordset();
    if (connection.State() == ADODB::adStateOpen)
        connection.Close();
    connection = ADODB::Connection();
}

QString pictureStoreConnectionString()
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + LabelProject::PictureStorePath();
}

} // namespace

QString LabelProject::WorkingCopyPath()
{
    return MainModule::strAppPath + QStringLiteral("temp/labelpak.tmp");
}

QString LabelProject::PageDatabasePath(int16_t label)
{
    return MainModule::strAppPath + QStringLiteral("temp/subpak%1.tmp").arg(label);
}

QString LabelProject::ThumbDatabasePath(int16_t label)
{
    return MainModule::strAppPath + QStringLiteral("temp/thumb_%1.tmp").arg(label);
}

QString LabelProject::PictureStorePath()
{
    return MainModule::strAppPath + QStringLiteral("temp/piccolect.tmp");
}

QString LabelProject::ProjectConnectionString(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=") + path
           + QStringLiteral(";Mode=Read|Write");
}

bool LabelProject::OpenCurLb(int16_t label)
{
    return Reported("OpenCurLb", [&] {
        strConnect = ProjectConnectionString(PageDatabasePath(label));
        cnnSub = ADODB::Connection();
        cnnSub.Open(strConnect, QString(), QString());
        rs = ADODB::Recordset();
        rs.Open(QStringLiteral("PicTable"), cnnSub, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    });
}

void LabelProject::CloseCurLb()
{
    closeQuietly(rs, cnnSub);
}

bool LabelProject::OpenSubLb(const QString& path, const QString& table)
{
    return Reported("OpenSubLb", [&] {
        strConnect = ProjectConnectionString(path);
        cnnTemp = ADODB::Connection();
        cnnTemp.Open(strConnect, QString(), QString());
        rsTemp = ADODB::Recordset();
        rsTemp.Open(table, cnnTemp, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    });
}

void LabelProject::CloseSubLb()
{
    closeQuietly(rsTemp, cnnTemp);
}

bool LabelProject::WriteBlob(const QString& page, const QString& target)
{
    return Reported("WriteBlob", [&] {
        drawctl::DrawCtl* canvas = nullptr;
        if (page == QStringLiteral("master")) {
            canvas = pdMaster;
        } else if (page == QStringLiteral("label")) {
            if (!deleteLock())
                throw RuntimeError(ErrNo::InternalError,
                                   QStringLiteral("The master copies could not be removed from the label."));
            canvas = pdWork;
        }
        if (!canvas)
            throw RuntimeError(ErrNo::InvalidProcedureCall);
        const QByteArray stored = DrawingBlob::Wrap(canvas->SaveToMemory());
        ADODB::Recordset& row = target == QStringLiteral("thumb") ? rsTemp : rs;
        row.Fields()["Picture"] = stored;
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

bool LabelProject::ReadBlob(const QString& page, const QString& source)
{
    return Reported("ReadBlob", [&] {
        const ADODB::Recordset& row = source == QStringLiteral("thumb") ? rsTemp : rs;
        const ADODB::Field picture = row.Fields()["Picture"];
        drawctl::DrawCtl* canvas = canvasForPage(page);
        if (!canvas)
            throw RuntimeError(ErrNo::ObjectNotSet);
        const long length = picture.ActualSize();
        if (length == 0) {
            canvas->ActivePage().Objects().Clear();
            return;
        }
        const QVariant stored = picture.Value();
        canvas->LoadFromMemory(stored.toByteArray());
    });
}

void LabelProject::SaveCurLb(int16_t label)
{
    const QString page = label != 0 ? QStringLiteral("label") : QStringLiteral("master");
    if (!WriteBlob(page, QStringLiteral("work")))
        throw RuntimeError(ErrNo::InternalError, QStringLiteral("The page could not be stored."));
    ReadImgDB(label);

    // The thumb copy: the page with its pictures reduced, in a fresh database.
    Runtime::FileCopy(MainModule::strAppPath + QStringLiteral("Template/Blank/subpak.lbi"), ThumbDatabasePath(label));
    if (!OpenSubLb(ThumbDatabasePath(label), QStringLiteral("PicTable")))
        throw RuntimeError(ErrNo::InternalError, QStringLiteral("The thumb database could not be opened."));
    rsTemp.AddNew();
    rsTemp.Update();
    rsTemp.MoveLast();
    const bool thumbWritten = WriteBlob(page, QStringLiteral("thumb"));
    CloseSubLb();
    if (!thumbWritten)
        throw RuntimeError(ErrNo::InternalError, QStringLiteral("The thumb copy could not be stored."));

    if (label == 0) {
        // The master comes back with its full pictures.
        ReadBlob(QStringLiteral("master"), QStringLiteral("work"));
        showMasterPD();
    }
}

bool LabelProject::ReadImgDB(int16_t label)
{
    const bool done = Reported("ReadImgDB", [&] {
        cnnImage = ADODB::Connection();
        cnnImage.Open(pictureStoreConnectionString());
        rsImage = ADODB::Recordset();
        rsImage.Open(QStringLiteral("PicCollection"), cnnImage, ADODB::adOpenKeyset, ADODB::adLockOptimistic);

        DrawAdapter::SetActivePD(label != 0 ? pdWork : pdMaster);
        const drawctl::Objects objects = DrawAdapter::pdObjects;
        if (objects.Count() > 0 && rsImage.RecordCount() > 0) {
            const QString output = MainModule::strAppPath + QStringLiteral("temp/output.tmp");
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
                        throw RuntimeError(ErrNo::PathFileAccessError,
                                           QStringLiteral("%1 cannot be written.").arg(output));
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
        }
    });
    closeQuietly(rsImage, cnnImage);
    return done;
}

void LabelProject::WriteImgDB(const QString& pictureFile, int16_t label, int16_t objectId)
{
    cnnImage = ADODB::Connection();
    cnnImage.Open(pictureStoreConnectionString());
    rsImage = ADODB::Recordset();
    rsImage.Open(QStringLiteral("PicCollection"), cnnImage, ADODB::adOpenKeyset, ADODB::adLockOptimistic);

    QFile file(pictureFile);
    if (!file.open(QIODevice::ReadOnly)) {
        closeQuietly(rsImage, cnnImage);
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(pictureFile));
    }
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
    file.close();
    closeQuietly(rsImage, cnnImage);
}
