#pragma once
// What the dialogs that insert a field share: the main window's PrintText
// that puts their text object on the active drawing (the master), the
// preview box and the OK and "Canael" buttons. The main window is disabled
// while such a dialog is open; the dialog deletes itself when it closes and
// enables the main window again.

#include "core/main_window_calls.h"
#include "objects/insert_dialog.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;

class FieldDialog : public InsertDialog {
    Q_OBJECT
public:
    QLineEdit* txtPreview;  // read-only, centred

protected:
    FieldDialog(const QString& objectName, const QString& caption, PrintTextFunction printText,
                QWidget* mainWindow);

    // Adds `text` at 0, 0 through PrintText and gives the new object's id, or
    // nothing when no object was added. A field row is written only for an
    // id this gives, never for the id of an earlier object.
    std::optional<int32_t> AddFieldText(const QString& text);

    // A frame of two choices, one above the other: options[0] (Option1_0,
    // chosen) and options[1] (Option1_1).
    static QGroupBox* ChoiceFrame(const QString& title, const std::array<QString, 2>& captions,
                                  std::array<QRadioButton*, 2>& options);

private:
    PrintTextFunction m_printText;
};
