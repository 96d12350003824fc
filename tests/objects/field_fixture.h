#pragma once
// An open project database copied from the blank template, its SerialNum and
// DTNum record sets, a master canvas, and the main window's PrintText as
// the field dialogs use it: the text added to the master in the current font.

#include "objects/field_dialog.h"
#include "support/project_fixture.h"
#include "support/shown_windows.h"
#include "support/typing.h"

#include "ado/connection.h"
#include "ado/recordset.h"
#include "drawctl/widgets/drawctl.h"

#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>

class FieldDialogTest : public ::testing::Test {
protected:
    FieldDialogTest();
    ~FieldDialogTest() override;

    // The face name of the master's newest object.
    QString NewestFontName();
    QStringList Rows(const QString& table) const;
    // Shows a dialog and makes it the active window, so that typing reaches it.
    void Show(QWidget* dialog);

    ProjectAppDir app;
    QString projectPath;
    ADODB::Connection cnn;
    ADODB::Recordset rs4;
    ADODB::Recordset rs5;
    drawctl::DrawCtl master;
    QWidget mainWindow;
    PrintTextFunction printText;
    int printTextCalls = 0;

private:
    QLocale m_previousLocale;
};

// The current font's name, which new text takes.
QString& CurrentFontName();

// The titles of a window's frames, in order.
QStringList FrameTitles(const QWidget* window);

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
