#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/keep_gl_driver_loaded.h"

using namespace resotron;

// GL tests need a real display (run under Xvfb).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KeepGlDriverLoaded();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
