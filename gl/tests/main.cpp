#include <QApplication>
#include <gtest/gtest.h>

// GL tests need a real display (run under Xvfb).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
