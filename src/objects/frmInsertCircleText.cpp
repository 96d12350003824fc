/*
 * Collects a text and its circle settings in input boxes and hands them to drawCircularText, which
 * gets the DrawEnable function stored in m_drawEnable. The constructor builds the controls with
 * starting values, lays them out, wires the buttons and then lets Form_Load fill the font and size
 * lists. Nothing is checked or stored while the user types; btnSelect_Click reads and converts the
 * boxes only when a button is clicked. The dialog closes afterwards, except when drawing failed.
 */
#include "objects/frmInsertCircleText.h"

#include "core/error_handler.h"
#include "core/screen_fonts.h"
#include "objects/circular_text.h"
#include "objects/text_font.h"
#include "runtime/conversion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInsertCircleText::frmInsertCircleText(DrawEnableFunction drawEnable, QWidget* mainWindow)
    : InsertDialog(QStringLiteral("frmInsertCircleText"), QStringLiteral("Insert Circle Text"),
                       QStringLiteral("Canael"), mainWindow),
      m_drawEnable(std::move(drawEnable))
{
    auto box = [](const char* name, const QString& text) {
        return Named(new QLineEdit(text), QString::fromLatin1(name));
    };
    txtCText = box("txtCText", QString());
    txtCText->setPlaceholderText(QStringLiteral("Text"));
    Combo1 = Named(new QComboBox, QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(18);
    Combo2 = Named(new QComboBox, QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    // A size typed by hand is used as it stands in the edit field and is not added to the list.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setMinimumContentsLength(3);
    txtPosX = box("txtPosX", QStringLiteral("0"));
    txtPosY = box("txtPosY", QStringLiteral("0"));
    txtRadius = box("txtRadius", QStringLiteral("50"));
    txtStartAngle = box("txtStartAngle", QStringLiteral("0"));
    txtSector = box("txtSector", QStringLiteral("360"));
    for (QLineEdit* number : {txtPosX, txtPosY, txtRadius, txtStartAngle, txtSector}) {
        // Caps each number box at the width of eight digits, measured in the box's own font.
        number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
        number->setAlignment(Qt::AlignRight);
    }

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(Combo1, 1);
    fontRow->addWidget(Combo2);

    auto* grid = new QGridLayout;
    auto label = [](const char* caption) { return new QLabel(QString::fromLatin1(caption)); };
    grid->addWidget(label("Position   X"), 0, 0);
    grid->addWidget(txtPosX, 0, 1);
    grid->addWidget(label(" Y"), 0, 2);
    grid->addWidget(txtPosY, 0, 3);
    grid->addWidget(label("Radius"), 1, 0);
    grid->addWidget(txtRadius, 1, 1);
    grid->addWidget(label("Starting Angle"), 2, 0);
    grid->addWidget(txtStartAngle, 2, 1);
    grid->addWidget(label("Sector"), 2, 2);
    grid->addWidget(txtSector, 2, 3);
    grid->setColumnStretch(4, 1);

    auto* form = new QVBoxLayout(this);
    form->addWidget(txtCText);
    form->addLayout(fontRow);
    form->addLayout(grid);
    form->addLayout(ButtonRow());
    form->setSizeConstraint(QLayout::SetFixedSize);

    // i is captured by value because the click comes long after the loop has ended.
    for (int i = 0; i < 2; ++i)
        connect(btnSelect[i], &QPushButton::clicked, this, [this, i] { btnSelect_Click(i); });

    Form_Load();
}

void frmInsertCircleText::Form_Load()
{
    Guarded(QStringLiteral("frmInsertCircleText.Form_Load"), ErrorOrigin::Elsewhere, [&] {
        const QStringList fonts = ScreenFonts::ScalableFamilies();
        Combo1->addItems(fonts);
        // The starting index is worked out from the number of entries, so the fonts must be in the
        // list first.
        Combo1->setCurrentIndex(ScreenFonts::StartingIndex(Combo1->count()));
        Combo2->addItems(FontSizeEntries());
        Combo2->setCurrentText(QStringLiteral("14"));
    });
}

void frmInsertCircleText::showEvent(QShowEvent* event)
{
    InsertDialog::showEvent(event);
    DisableMainWindow();
}

void frmInsertCircleText::btnSelect_Click(int index)
{
    // With an empty text, or for the other button, nothing is drawn and control falls through to
    // close().
    if (index == 0 && !txtCText->text().isEmpty()) {
        bool drawn = false;
        Guarded(QStringLiteral("frmInsertCircleText.btnSelect_Click"), ErrorOrigin::Elsewhere, [&] {
            // The order is start angle, radius, X, Y, sector, then font and size. With the
            // starting values that is 0, 50, 0, 0, 360 and size 14. Angle, sector and size are
            // turned into whole numbers, while radius and position are passed on as BoxVal reads
            // them.
            drawCircularText(txtCText->text(), Runtime::CLng(Runtime::BoxVal(txtStartAngle->text())),
                             Runtime::BoxVal(txtRadius->text()), Runtime::BoxVal(txtPosX->text()),
                             Runtime::BoxVal(txtPosY->text()), Runtime::CLng(Runtime::BoxVal(txtSector->text())),
                             Combo1->currentText(), Runtime::CLng(Runtime::BoxVal(Combo2->currentText())),
                             m_drawEnable);
            drawn = true;
        });
        // After a reported failure the values stay for the user to mend.
        if (!drawn) {
            // The dialog stays open on this path, so the main window is disabled again before
            // control returns to the user.
            DisableMainWindow();
            return;
        }
    }
    close();
}
