#include "drawing_fixture.h"

#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "editor/current_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

ActiveDrawingTest::ActiveDrawingTest()
{
    QDir().mkpath(app.file(QStringLiteral("temp")));
    MainModule::dblPi = 3.14159265358979;
    DrawAdapter::SetActivePD(&canvas);
    QObject::connect(&canvas, &drawctl::DrawCtl::ObjectAdded,
                     [](int, drawctl::ObjectId id) { MainModule::lngNewObjId = id; });
    drawEnable = [this](bool on) { drawEnableCalls.append(on); };
    mainWindow.show();
}

ActiveDrawingTest::~ActiveDrawingTest()
{
    DeleteClosed();
    DrawAdapter::ResetState();
    SetCurrentFont({});
}

void ActiveDrawingTest::Show(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

void ActiveDrawingTest::DeleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ShownFont CurrentFontShown()
{
    return {CurrentFont::strFontName, CurrentFont::lngFontSize, CurrentFont::blFontBold, CurrentFont::blFontItalic,
            CurrentFont::blFontUnder};
}

void SetCurrentFont(const ShownFont& font)
{
    CurrentFont::strFontName = font.name;
    CurrentFont::lngFontSize = font.size;
    CurrentFont::blFontBold = font.bold;
    CurrentFont::blFontItalic = font.italic;
    CurrentFont::blFontUnder = font.underline;
}

void PrintTo(const ShownFont& font, std::ostream* out)
{
    *out << '"' << font.name.toStdString() << "\" " << font.size << (font.bold ? " bold" : "")
         << (font.italic ? " italic" : "") << (font.underline ? " underline" : "");
}
