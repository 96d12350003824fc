#pragma once
// The start screen: a borderless window over the disabled main window whose
// background picture carries the four ways to begin. Moving the mouse lights
// the choice under it; a click starts it and the start screen goes away.
// However it goes (a choice, Escape, its close box), the main window is
// enabled again, unless a new-project dialog took it over.

#include "core/main_window_dialog.h"

#include <array>

class LabelProject;
class QLabel;

class frmWizard : public MainWindowDialog {
    Q_OBJECT
public:
    frmWizard(LabelProject& project, QWidget* mainWindow);

    QLabel* Image1;                        // the background picture
    std::array<QWidget*, 4> imgChoice{};   // the hot spots over the choices

    // The mouse over the background (-1) or over hot spot 0 to 3.
    void MouseOver(int hotSpot);
    // 0 pre-design, 1 blank label, 2 open a project, 3 exit.
    void imgChoice_Click(int hotSpot);

signals:
    // A picture was read from its file and shown.
    void PictureLoaded(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(const QString& path);

    LabelProject& m_project;
    QString m_shownPicture;
};
