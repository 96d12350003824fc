// The arrows box for decimal numbers takes a typed number as the other
// number boxes do, under a locale with a decimal comma as under any other.

#include "runtime/decimal_box.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct DecimalBoxTest : ::testing::Test {
    QLocale previous;
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(previous); }
};

} // namespace

TEST_F(DecimalBoxTest, TypedWithACommaOrAPointTheNumberIsTheSame)
{
    struct Case {
        const char* typed;
        double value;
    };
    const Case cases[] = {
        {"0,5", 0.5}, {"0.5", 0.5}, {"1.25", 1.25}, {"1,25", 1.25}, {"12", 12},
        // Typing stops where the box could not take the number: at a third
        // decimal, at a second separator, at a letter.
        {"2,125", 2.12}, {"1.2.3", 1.23}, {"3x", 3},
    };
    for (const Case& c : cases) {
        Runtime::DecimalSpinBox box;
        box.setRange(0, 100);
        box.setDecimals(2);
        box.setSuffix(QStringLiteral(" mm"));
        box.setValue(7);
        box.show();
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed;
        // Shown in the user's own form.
        EXPECT_EQ(box.text(), QLocale().toString(c.value, 'f', 2) + QStringLiteral(" mm")) << c.typed;
    }
}
