/*
 * Runs the GoogleTest suite inside an isolation that outlives the Qt application.
 */
#include "support/Isolation.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const tarn::Isolation isolation;
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
