#pragma once
// An application folder with the shipped templates, pre-designs and
// start-screen pictures beside it, and a main window to make projects in.

#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QList>
#include <QString>
#include <memory>
#include <ostream>

class frmMain;
class frmNewTemplate;

// The application folder as the build lays it out, in a fresh place.
class NewProjectAppDir : public ProjectAppDir {
public:
    NewProjectAppDir();

    struct Product {
        QString code;
        double width;
        double height;
    };
    // Replaces the products of the product table; each has 2 x 3 labels.
    void SetProducts(const QList<Product>& products) const;
};

// The application folder as the build made it.
QString ShippedFile(const QString& relative);

// A main window as start-up leaves it without a project: shown, disabled.
std::unique_ptr<frmMain> StartedMainWindow();

// Picks a product in the product box with the keyboard, as a user would.
void ChooseProduct(frmNewTemplate& dialog, const QString& code);

// The ids of the objects of the master canvas.
QList<int> MasterObjectIds(frmMain& window);

// Readable values in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
