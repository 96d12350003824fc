/*
 * Edits the lens of the current selection in place: each control's handler writes straight to the
 * drawing through WithLens, so there is nothing left to apply on OK. Form_Load saves the lens's
 * values before it stores the lens in m_lens, and btnCancel_Click writes those values back. An
 * empty m_lens, after a failed load or after Unload, turns the handlers' lens work into a no-op.
 * Closing goes through Unload, which drops the lens and ends the modal loop that ShowShadowLens
 * waits in.
 */
#include "editor/frmShadowLens.h"

#include "core/draw_adapter.h"
#include "core/draw_dialogs.h"
#include "core/error_handler.h"
#include "runtime/runtime_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// A marker of this dialog for "no lens". It is a list entry's data but is not written as an effect
// type: cmbLensType_Click switches the lens off and returns first.
constexpr int32_t NothingCode = -1;

// What each lens code enables: the slider, "Start Color", "End Color".
struct ControlStates {
    bool slider, start, end;
};

// Maps a lens code to the controls it uses. Code 3, for instance, gives both colour buttons and no
// slider. A code without a case, such as 4, gives nullopt, which SetControls takes as "leave the
// controls alone". A code added to LensTypes needs a case here too.
std::optional<ControlStates> StatesFor(int32_t code)
{
    switch (code) {
    case 0: case 9: return ControlStates{true, false, false};
    case 1: case 2: return ControlStates{true, true, false};
    case 3: return ControlStates{false, true, true};
    case 5: case 6: return ControlStates{false, false, false};
    case 8: return ControlStates{false, true, false};
    case NothingCode: return ControlStates{false, false, false};
    default: return std::nullopt;
    }
}

} // namespace

// "Nothing" must stay the last entry, because Form_Load picks the last index for a lens that is
// not active. The other entries can be reordered freely, as they are found by code and not by
// position.
const QList<QPair<QString, int32_t>>& frmShadowLens::LensTypes()
{
    static const QList<QPair<QString, int32_t>> types = {
        {QStringLiteral("Transparency"), 9},      {QStringLiteral("Brighten/Darken"), 0},
        {QStringLiteral("Add Color"), 1},         {QStringLiteral("Limit Color"), 2},
        {QStringLiteral("Custom Palette"), 3},    {QStringLiteral("Invert"), 6},
        {QStringLiteral("Tinted Grayscale"), 8},  {QStringLiteral("Heatmap Palette"), 5},
        {QStringLiteral("Nothing"), NothingCode},
    };
    return types;
}

frmShadowLens::frmShadowLens(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmShadowLens"));
    setWindowTitle(QStringLiteral("Shadow lens settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lblLensType = new QLabel(QStringLiteral("Choose lens type:"), this);
    cmbLensType = new QComboBox(this);
    cmbLensType->setObjectName(QStringLiteral("cmbLensType"));
    cmbLensType->setEditable(false);
    lblLensType->setBuddy(cmbLensType);
    lblPercentage = new QLabel(QStringLiteral("Effect percentage:"), this);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    sldPercentage = new QSlider(Qt::Horizontal, this);
    sldPercentage->setObjectName(QStringLiteral("sldPercentage"));
    sldPercentage->setRange(-100, 100);
    sldPercentage->setPageStep(10);
    sldPercentage->setValue(0);
    sldPercentage->setTickPosition(QSlider::TicksBelow);
    sldPercentage->setTickInterval(10);
    btnStartColor = new QPushButton(QStringLiteral("&Start Color"), this);
    btnStartColor->setObjectName(QStringLiteral("btnStartColor"));
    btnStartColor->setEnabled(false);
    btnEndColor = new QPushButton(QStringLiteral("&End Color"), this);
    btnEndColor->setObjectName(QStringLiteral("btnEndColor"));
    btnEndColor->setEnabled(false);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblLensType, 0, 0);
    grid->addWidget(cmbLensType, 1, 0);
    grid->addWidget(lblPercentage, 2, 0);
    grid->addWidget(sldPercentage, 3, 0);
    auto* colours = new QHBoxLayout;
    colours->addWidget(btnStartColor);
    colours->addWidget(btnEndColor);
    grid->addLayout(colours, 4, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 5, 1);
    grid->setColumnMinimumWidth(0, 220);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Runs before the connections below, so filling the list and choosing its entry raise no
    // handler. Form_Load calls cmbLensType_Click itself for that reason.
    Form_Load();

    connect(cmbLensType, &QComboBox::currentIndexChanged, this, &frmShadowLens::cmbLensType_Click);
    connect(sldPercentage, &QSlider::valueChanged, this, &frmShadowLens::sldPercentage_Scroll);
    connect(btnStartColor, &QPushButton::clicked, this, &frmShadowLens::btnStartColor_Click);
    connect(btnEndColor, &QPushButton::clicked, this, &frmShadowLens::btnEndColor_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmShadowLens::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmShadowLens::btnCancel_Click);
}

frmShadowLens::~frmShadowLens() = default;

// The dialog lives on the stack: exec() blocks until Unload calls done(). The result is ignored,
// since the drawing already holds the outcome, kept or put back.
void frmShadowLens::ShowShadowLens(QWidget* owner)
{
    frmShadowLens dialog(owner);
    dialog.exec();
}

// Saves the lens, fills the list and selects the entry that matches. If reading the lens throws,
// m_lens stays empty and the dialog still opens, with handlers that change nothing and buttons
// that just close it.
void frmShadowLens::Form_Load()
{
    Guarded(QStringLiteral("frmShadowLens.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        const drawctl::ObjectLens lens = DrawAdapter::pdSelection.Items().Lens();
        const drawctl::LensEffect effect = lens.Effect();
        // The values are copied out now because the handlers change the same lens later; read at
        // Cancel time, they would already be the new ones.
        m_savedType = effect.EffectType();
        m_savedPercent = effect.Percent();
        m_savedEndColor = effect.EndColor();
        m_savedStartColor = effect.StartColor();
        m_savedActive = lens.Active();
        // Kept only once its values are saved, so Cancel always has them to put back.
        m_lens = lens;

        {
            const QSignalBlocker quiet(cmbLensType);
            cmbLensType->clear();
            for (const auto& [name, code] : LensTypes())
                cmbLensType->addItem(name, code);
            // A combo box selects its first item by itself when items are added to an empty one.
            // Clearing that leaves no entry chosen until the right one is known, and none if the
            // lens type is not in the list.
            cmbLensType->setCurrentIndex(-1);
        }

        // Starts at "Nothing" and moves only for an active lens. An active lens of type 9 is found
        // at index 0, while an inactive one stays at index 8, whatever type it stores.
        int entry = cmbLensType->count() - 1;
        if (m_savedActive) {
            entry = cmbLensType->findData(m_savedType);
            // Leaves through Guarded with no entry selected. m_lens is set by now, so Cancel can
            // still write the saved values back.
            if (entry < 0)
                throw RuntimeError(ErrNo::InvalidPropertyValue);
        }
        cmbLensType->setCurrentIndex(entry);
        cmbLensType_Click();

        // Needed for "Nothing": cmbLensType_Click returns before its own SetControls there, so
        // this call is what disables the slider and both buttons for an inactive lens.
        SetControls(cmbLensType->currentData().toInt());
        lblPercentage->setText(QStringLiteral("Effect percentage: %1%").arg(sldPercentage->value()));
    });
}

// Applies the chosen entry at once. No selection does nothing, "Nothing" switches the lens off and
// keeps its effect values, and another entry switches it on before setting the type.
void frmShadowLens::cmbLensType_Click()
{
    WithLens("cmbLensType_Click", [&](const drawctl::ObjectLens& lens) {
        if (cmbLensType->currentIndex() < 0)
            return;
        const int32_t code = cmbLensType->currentData().toInt();
        if (code == NothingCode) {
            lens.setActive(false);
            return;
        }
        lens.setActive(true);
        lens.Effect().setEffectType(code);
        // Reads the type back from the lens, so the controls follow what the drawing holds and not
        // what was asked for.
        SetControls(lens.Effect().EffectType());
    });
}

void frmShadowLens::SetControls(int32_t code)
{
    Guarded(QStringLiteral("frmShadowLens.SetControls"), ErrorOrigin::Elsewhere, [&] {
        const std::optional<ControlStates> states = StatesFor(code);
        if (!states)
            return;
        sldPercentage->setEnabled(states->slider);
        btnStartColor->setEnabled(states->start);
        btnEndColor->setEnabled(states->end);
    });
}

void frmShadowLens::sldPercentage_Scroll()
{
    WithLens("sldPercentage_Scroll", [&](const drawctl::ObjectLens& lens) {
        lens.Effect().setPercent(sldPercentage->value());
        // The percentage is read back as well, so the label shows the value the lens reports after
        // the change.
        lblPercentage->setText(QStringLiteral("Effect percentage: %1%").arg(lens.Effect().Percent()));
    });
}

void frmShadowLens::btnStartColor_Click()
{
    WithLens("btnStartColor_Click", [](const drawctl::ObjectLens& lens) {
        const drawctl::LensEffect effect = lens.Effect();
        // Whatever Draw::SetColor returns is written, without a test whether it differs from the
        // colour passed in.
        effect.setStartColor(Draw::SetColor(effect.StartColor()));
    });
}

void frmShadowLens::btnEndColor_Click()
{
    WithLens("btnEndColor_Click", [](const drawctl::ObjectLens& lens) {
        const drawctl::LensEffect effect = lens.Effect();
        effect.setEndColor(Draw::SetColor(effect.EndColor()));
    });
}

void frmShadowLens::btnOK_Click()
{
    // The changes are on the drawing already.
    Unload();
}

// Undoes the live changes from the values saved in Form_Load. The active flag is written last, so
// a lens that was off when the dialog opened is switched off again after its effect values are
// back.
void frmShadowLens::btnCancel_Click()
{
    WithLens("btnCancel_Click", [&](const drawctl::ObjectLens& lens) {
        const drawctl::LensEffect effect = lens.Effect();
        effect.setEffectType(m_savedType);
        effect.setPercent(m_savedPercent);
        effect.setEndColor(m_savedEndColor);
        effect.setStartColor(m_savedStartColor);
        lens.setActive(m_savedActive);
    });
    // Closes also when putting the lens back failed, so the dialog never traps the user.
    Unload();
}

// `body` gets a reference into m_lens and so must not call Unload, which would destroy the lens
// under it; btnCancel_Click calls Unload after WithLens has returned. `procedure` is the bare
// method name, to which the class name is added for the error handler.
void frmShadowLens::WithLens(const char* procedure, const std::function<void(const drawctl::ObjectLens&)>& body)
{
    Guarded(QStringLiteral("frmShadowLens.") + QLatin1String(procedure), ErrorOrigin::Elsewhere, [&] {
        if (m_lens)
            body(*m_lens);
    });
}

// QDialog also calls reject() when the window is closed from its title bar, so that puts the lens
// back too.
void frmShadowLens::reject()
{
    btnCancel_Click();
}

void frmShadowLens::Unload()
{
    m_lens.reset();
    // Uses done() because reject() is overridden to run Cancel, which calls Unload again. OK and
    // Cancel both give Accepted, so the result does not tell them apart.
    done(QDialog::Accepted);
}
