/*
 * Gives each field dialog test a project database of its own and a PrintText that adds to the
 * master canvas. Adding an object raises ObjectAdded, whose handler records the id that rows and
 * lookups are keyed by. Clock, locale and current font are shared by the whole process, so the
 * destructor resets them.
 */
#include "field_fixture.h"
#include "drawing_fixture.h"
#include "core/current_font.h"
#include "runtime/clock.h"
#include "core/main_module.h"
#include "runtime/file_system.h"

#include <QApplication>
#include <QGroupBox>

FieldDialogTest::FieldDialogTest() : m_previousLocale(QLocale())
{
    // Day names and AM/PM follow the default locale, so it is fixed before a dialog can open. The
    // initialiser has already saved the previous one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    projectPath = app.file(QStringLiteral("fields.lbl"));
    Runtime::FileCopy(app.file(QStringLiteral("Template/Blank/dfblank.lbi")), projectPath);
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + projectPath);
    rs4.Open(QStringLiteral("DTNum"), cnn);
    rs5.Open(QStringLiteral("SerialNum"), cnn);
    QObject::connect(&master, &drawctl::DrawCtl::ObjectAdded,
                     [](int, drawctl::ObjectId id) { MainModule::lngNewObjId = id; });
    CurrentFontName() = QStringLiteral("Liberation Sans");
    printText = [this](const QString& text, int32_t x, int32_t y) {
        ++printTextCalls;
        const drawctl::DrawObject added = master.ActivePage().Objects().AddText(text, x, y);
        added.Text().Font().setFaceName(CurrentFontName());
    };
    mainWindow.show();
}

FieldDialogTest::~FieldDialogTest()
{
    // Windows go first, while the record sets handed to the dialogs are still open.
    DeleteClosedWindows();
    rs4.Close();
    rs5.Close();
    cnn.Close();
    Runtime::ResetClock();
    CurrentFontName().clear();
    QLocale::setDefault(m_previousLocale);
}

QString FieldDialogTest::NewestFontName()
{
    return master.ActivePage().Objects().ItemById(MainModule::lngNewObjId).Text().Font().FaceName();
}

QStringList FieldDialogTest::Rows(const QString& table) const
{
    // Reads by the file's path and not through rs4 or rs5, so their position does not matter or
    // change.
    return TableRows(projectPath, table);
}

void FieldDialogTest::Show(QWidget* dialog)
{
    ShowActive(dialog);
}

QString& CurrentFontName()
{
    return MainModule::currentFont.strFontName;
}

QStringList FrameTitles(const QWidget* window)
{
    QStringList titles;
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        titles.append(frame->title());
    return titles;
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}
