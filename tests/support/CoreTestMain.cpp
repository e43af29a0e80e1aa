#include <QCoreApplication>
#include <gtest/gtest.h>

// Core tests need an application object for threads, timers and text codecs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
