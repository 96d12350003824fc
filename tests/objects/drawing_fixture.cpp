/*
 * Sets up the global state the drawing tests rely on, such as the newest object's id taken from
 * the canvas's signal, and clears the current font afterwards so that it does not reach the next
 * test.
 */
#include "drawing_fixture.h"

#include "core/main_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

ActiveDrawingTest::ActiveDrawingTest()
{
    QDir().mkpath(app.file(QStringLiteral("temp")));
    MainModule::dblPi = 3.14159265358979;
    QObject::connect(&canvas, &drawctl::DrawCtl::ObjectAdded,
                     [](int, drawctl::ObjectId id) { MainModule::lngNewObjId = id; });
    drawEnable = [this](bool on) { drawEnableCalls.append(on); };
    mainWindow.show();
}

ActiveDrawingTest::~ActiveDrawingTest()
{
    DeleteClosedWindows();
    MainModule::currentFont = {};
}

void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void PrintTo(const CurrentFont& font, std::ostream* out)
{
    *out << '"' << font.strFontName.toStdString() << "\" " << font.lngFontSize << (font.blFontBold ? " bold" : "")
         << (font.blFontItalic ? " italic" : "") << (font.blFontUnder ? " underline" : "");
}
