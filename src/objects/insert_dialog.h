#pragma once
// A dialog that inserts or changes objects on the active drawing: a main
// window dialog with its OK and cancel buttons, btnSelect.

#include "core/main_window_dialog.h"

#include <array>

class QHBoxLayout;
class QPushButton;

class InsertDialog : public MainWindowDialog {
    Q_OBJECT
public:
    std::array<QPushButton*, 2> btnSelect;  // OK, and the cancel button

protected:
    InsertDialog(const QString& objectName, const QString& caption, const QString& cancelCaption,
                 QWidget* mainWindow);

    // The two buttons at the right of a row.
    QHBoxLayout* ButtonRow();
};
