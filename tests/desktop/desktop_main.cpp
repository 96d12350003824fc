// The main() of the desktop tests: the desktop is started before the
// QApplication, which then shows its windows there (the xcb platform). Only
// listing the tests starts nothing.

#include "desktop.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (!listing && Desktop().Start()) {
        qputenv("DISPLAY", Desktop().Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        if (!listing)
            std::fprintf(stderr, "No desktop for these tests: %s\n", qPrintable(Desktop().Missing()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    Desktop().Stop();
    return result;
}
