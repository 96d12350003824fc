#pragma once
// The dialog that adds a text object to the active drawing or edits one:
// its text, font name, size, bold, italic, underline and colour. What OK
// applies becomes the current font too, and the format bar shows it.

#include "core/main_window_calls.h"
#include "objects/insert_dialog.h"

#include <cstdint>

class ColorPicker;
class QAction;
class QComboBox;
class QLineEdit;
class QToolBar;

class frmInsertText : public InsertDialog {
    Q_OBJECT
public:
    // drawEnable: the main window's DrawEnable; showCurrentFont: makes the
    // format bar show the current font.
    frmInsertText(DrawEnableFunction drawEnable, ShowCurrentFontFunction showCurrentFont, QWidget* mainWindow);

    // Set before the dialog is shown: "edit" edits the text object
    // insertEditId of the active drawing (and the dialog shows its text);
    // anything else adds a new text.
    QString insertTextType;
    int32_t insertEditId = 0;

    QComboBox* Combo1;  // font name, typing allowed
    QComboBox* Combo2;  // size, typing allowed
    ColorPicker* ColorPicker1;
    QToolBar* Toolbar1;
    QAction* FBold;
    QAction* FItalic;
    QAction* FUnderline;
    QLineEdit* Text1;

    // The colour a new text takes.
    static constexpr uint32_t DefaultColor = 0x060606;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool editing() const;
    void Form_Load();
    void ShowTextColor(uint32_t color);
    void Toolbar1_ButtonClick();
    void btnSelect_Click(int index);

    DrawEnableFunction m_drawEnable;
    ShowCurrentFontFunction m_showCurrentFont;
    bool m_loaded = false;
};
