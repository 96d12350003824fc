/*
 * Copies the shipped Template and pic folders into a test's own application folder and supplies
 * the helpers the new-project tests share. Tests change the copy, for instance through
 * SetProducts, while ShippedFile points at the originals. StartedMainWindow gives the disabled
 * window that a dialog or the start screen is opened from, and ChooseProduct and MasterObjectIds
 * work on what is then shown.
 */
#include "new_project_fixture.h"
#include "ado/ado.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "project/frmNewDesign.h"
#include "project/frmNewTemplate.h"
#include "runtime/file_system.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <gtest/gtest.h>

QString ShippedFile(const QString& relative)
{
    return QStringLiteral(MARQUILL_APP_DIR) + u'/' + relative;
}

NewProjectAppDir::NewProjectAppDir()
{
    for (const char* folder : {"Template", "pic"}) {
        const QString root = ShippedFile(QString::fromLatin1(folder));
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // Cutting off the root keeps the leading slash: "<root>/wiz0.jpg" under "pic" becomes
            // "/wiz0.jpg", and the target "pic/wiz0.jpg".
            const QString target = file(QString::fromLatin1(folder) + source.mid(root.size()));
            QDir().mkpath(QFileInfo(target).path());
            Runtime::FileCopy(source, target);
        }
    }
}

void NewProjectAppDir::SetProducts(const QList<Product>& products) const
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file(QStringLiteral("Template/Blank/prodinfo.lbi")));
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("productinfo"), cnn);
    // Goes back to the first record after each delete, until the count says that none is left.
    while (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Delete();
    }
    for (const Product& p : products) {
        rs.AddNew();
        rs.Fields()["productcode"] = p.code;
        // Must stay the product of numcol and numrow below: 2 x 3 = 6.
        rs.Fields()["labelnum"] = 6;
        rs.Fields()["size"] = QStringLiteral("%1 x %2 mm").arg(p.width).arg(p.height);
        rs.Fields()["numcol"] = 2;
        rs.Fields()["numrow"] = 3;
        rs.Fields()["spacecol"] = 2.5;
        rs.Fields()["spacerow"] = 0.0;
        rs.Fields()["offsetcol"] = 5.0;
        rs.Fields()["offsetrow"] = 10.0;
        rs.Fields()["width"] = p.width;
        rs.Fields()["height"] = p.height;
        // Stores the record before the next round adds another.
        rs.Update();
    }
    rs.Close();
    cnn.Close();
}

std::unique_ptr<frmMain> StartedMainWindow()
{
    auto window = std::make_unique<frmMain>();
    window->show();
    window->setEnabled(false);
    return window;
}

void ChooseProduct(frmNewTemplate& dialog, const QString& code)
{
    const int target = dialog.Combo1->findText(code);
    // Also keeps the loops below finite: findText gives -1 for an unknown code, and the Up key
    // could never get below index 0.
    ASSERT_GE(target, 0) << code.toStdString();
    // Only one of the two loops does anything. The keys step through the products in between, so
    // the dialog handles each of those selections as well.
    while (dialog.Combo1->currentIndex() < target)
        QTest::keyClick(dialog.Combo1, Qt::Key_Down);
    while (dialog.Combo1->currentIndex() > target)
        QTest::keyClick(dialog.Combo1, Qt::Key_Up);
}

QList<int> MasterObjectIds(frmMain& window)
{
    QList<int> ids;
    const drawctl::Objects objects = window.DrawCtl2->ActivePage().Objects();
    // The canvas numbers its objects from 1, so the last index is Count itself.
    for (int i = 1; i <= objects.Count(); ++i)
        ids.append(objects.Item(i).ObjectId());
    return ids;
}

// Has to be in the global namespace like QString, because GoogleTest finds PrintTo through the
// namespace of its argument.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}
