/*
 * Shows and edits four settings: two grid spacings held by DrawAdapter::pdPage and two switches
 * held by DrawAdapter::pdEnv. Form_Load copies them into the controls at the end of the
 * constructor, and from then on the controls are the working copy, so nothing reaches the drawing
 * until btnOK_Click has checked both spacings. OK, Cancel and Escape end in close(), and
 * closeEvent enables the main window that Form_Activate disabled.
 */
#include "editor/frmSetGrid.h"

#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/prompts.h"
#include "runtime/conversion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Accepts whole numbers from 1 up: 1 and 25 pass, 0.5 fails the first test, and 2.5 fails the
// second because its floor is 2. The first test also turns away zero and negative numbers.
bool WholeMillimetres(double value)
{
    return value >= 1 && std::floor(value) == value;
}

} // namespace

frmSetGrid::frmSetGrid(QWidget* mainWindow, GridMarks marks)
    : MainWindowDialog(mainWindow, QStringLiteral("frmSetGrid"), QStringLiteral("Setting Grid")),
      m_marks(std::move(marks))
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setMaxLength(10);
        box->setFixedWidth(70);
        box->setAlignment(Qt::AlignRight);
    }
    chkShow = new QCheckBox(QStringLiteral("Show Grid"), this);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    chkSnap = new QCheckBox(QStringLiteral("Snap To Grid"), this);
    chkSnap->setObjectName(QStringLiteral("chkSnap"));
    // The same GridMessage is the permanent note here and the text of the message box in
    // btnOK_Click, so the rule is worded in one place.
    lblNote = new QLabel(GridMessage, this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    btnOK = new QPushButton(QStringLiteral("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* grid = new QGridLayout(this);
    // Builds one caption with its edit box and unit. The returned column has no parent yet; the
    // grid takes it over in addLayout, so each result must be added to a layout.
    auto sizeBox = [this](const QString& caption, QLineEdit* box) {
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        column->addWidget(label);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(QStringLiteral("mm."), this));
        row->addStretch();
        column->addLayout(row);
        return column;
    };
    grid->addLayout(sizeBox(QStringLiteral("Size Horizontal"), Text1), 0, 0);
    grid->addLayout(sizeBox(QStringLiteral("Size Vertical"), Text2), 0, 1);
    grid->addWidget(chkShow, 1, 0);
    grid->addWidget(chkSnap, 1, 1);
    grid->addWidget(lblNote, 2, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnMinimumWidth(1, 120);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &frmSetGrid::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetGrid::btnCancel_Click);

    // Comes last because Form_Load writes to the boxes and check marks, which must exist by then.
    Form_Load();
}

// Returns while the dialog is still open, since show() does not wait. The caller learns of an
// accepted change through `marks`, not through a result.
frmSetGrid* frmSetGrid::ShowSetGrid(QWidget* mainWindow, GridMarks marks)
{
    auto* dialog = new frmSetGrid(mainWindow, std::move(marks));
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void frmSetGrid::Form_Load()
{
    Guarded(QStringLiteral("frmSetGrid.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        // The boxes hold whole numbers, so a stored spacing of 2.4 shows as 2, and OK with the box
        // untouched then writes 2.
        Text1->setText(QString::number(Runtime::CLng(DrawAdapter::pdPage.GridSpacingX())));
        Text2->setText(QString::number(Runtime::CLng(DrawAdapter::pdPage.GridSpacingY())));
        chkShow->setChecked(DrawAdapter::pdEnv.ShowGrid());
        chkSnap->setChecked(DrawAdapter::pdEnv.SnapToGrid());
    });
}

void frmSetGrid::Form_Activate()
{
    DisableMainWindow();
}

void frmSetGrid::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Disables the main window again each time the dialog becomes the active window. Together with
// showEvent this can call DisableMainWindow several times in one opening, against a single
// EnableMainWindow in closeEvent.
void frmSetGrid::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmSetGrid::closeEvent(QCloseEvent* event)
{
    // Unloading: the main window is usable again. QDialog's own handler is
    // left out: it runs reject(), which here is Cancel and closes the
    // dialog, in the middle of closing it.
    EnableMainWindow();
    event->accept();
}

void frmSetGrid::reject()
{
    btnCancel_Click();
}

void frmSetGrid::btnOK_Click()
{
    Guarded(QStringLiteral("frmSetGrid.btnOK_Click"), ErrorOrigin::Elsewhere, [&] {
        const double x = Runtime::BoxVal(Text1->text());
        const double y = Runtime::BoxVal(Text2->text());
        // Both values are checked before either is written. The return leaves the lambda ahead of
        // close(), so the dialog stays open with the typed text still in place.
        if (!WholeMillimetres(x) || !WholeMillimetres(y)) {
            Prompts::MsgBox(GridMessage, Prompts::vbOKOnly);
            return;
        }
        const drawctl::Page& page = DrawAdapter::pdPage;
        // Only the horizontal spacing needs remembering: it is written first, so it is the one
        // already changed when the vertical one is refused.
        const double oldX = page.GridSpacingX();
        try {
            page.setGridSpacingX(x);
            page.setGridSpacingY(y);
        } catch (...) {
            // A spacing the drawing refuses leaves both as they were.
            page.setGridSpacingX(oldX);
            // Passed on to Guarded, which skips the switches, the menu marks and close() below.
            throw;
        }
        const bool show = chkShow->isChecked();
        const bool snap = chkSnap->isChecked();
        DrawAdapter::pdEnv.setShowGrid(show);
        DrawAdapter::pdEnv.setSnapToGrid(snap);
        // The callback may be empty, and calling an empty std::function would throw. It runs after
        // the drawing has taken the switches, so the menu marks follow settings that are in force.
        if (m_marks)
            m_marks(show, snap);
        close();
    });
}

void frmSetGrid::btnCancel_Click()
{
    close();
}
