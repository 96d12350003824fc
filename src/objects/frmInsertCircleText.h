#pragma once
// The dialog that lays a text out on a circle: the text, the circle's centre
// and radius, where the text starts and how much of the circle it takes, its
// font and size. OK draws it on the active drawing as one grouped object.

#include "core/main_window_calls.h"
#include "objects/insert_dialog.h"

class QComboBox;
class QLineEdit;

class frmInsertCircleText : public InsertDialog {
    Q_OBJECT
public:
    // drawEnable: the main window's DrawEnable.
    frmInsertCircleText(DrawEnableFunction drawEnable, QWidget* mainWindow);

    QLineEdit* txtCText;
    QComboBox* Combo1;  // font, from the list only
    QComboBox* Combo2;  // size
    QLineEdit* txtPosX;
    QLineEdit* txtPosY;
    QLineEdit* txtRadius;
    QLineEdit* txtStartAngle;
    QLineEdit* txtSector;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void btnSelect_Click(int index);

    DrawEnableFunction m_drawEnable;
};
