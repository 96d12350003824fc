#pragma once
// The main window with a project open: the master holds the texts "Shop"
// and "Sale" and a rectangle, label 1 the text "Apples".

#include "core/draw_adapter.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/open_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

struct FormatFixture : OpenWindowTest {
    drawctl::DrawObject shop;
    drawctl::DrawObject sale;
    drawctl::DrawObject box;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenProject(QStringLiteral("shelf.lbl"), {{{"Shop", "Sale"}}, {{"Apples"}}}));
        prompts.fileCaptions.clear();
        prompts.fileFilters.clear();
        shop = master().Item(1);
        sale = master().Item(2);
        box = master().AddShape(drawctl::ShapeCode::Rectangle, 5, 5, 20, 10);
    }

    drawctl::Objects master() const { return window->DrawCtl2->ActivePage().Objects(); }

    // Selects the object on the master as a click on it would.
    void pick(const drawctl::DrawObject& object) const
    {
        object.Select();
        window->DrawCtl2->ReportObjectSelected(object.ObjectId());
    }

    // A click on a style button of the format bar.
    void clickStyle(const char* key) const
    {
        QTest::mouseClick(window->Toolbar3->widgetForAction(action(key)), Qt::LeftButton);
    }

    // Types into a number box of the format bar and presses Enter.
    static void typeAndEnter(QComboBox* box, const QString& text)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }

    // The messages shown, in order.
    QStringList shownMessages() const
    {
        QStringList out;
        for (const ShownMessage& m : prompts.messages)
            out.append(m.prompt);
        return out;
    }
};
