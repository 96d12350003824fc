#pragma once
// The About box: closes itself as soon as another window is clicked.

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    static void ShowAbout();

protected:
    void changeEvent(QEvent* event) override;
};
