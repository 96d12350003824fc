#pragma once
// The About box: closes itself as soon as another window is clicked.

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    // Shows a new box over `owner`'s window (the window the user works in
    // when none is given).
    static void ShowAbout(QWidget* owner = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};
