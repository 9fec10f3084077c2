// The web engine's tests run in a widgets application: the engine draws into a view.

#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vistrel::BackgroundWork backgroundWork(app);
    return RUN_ALL_TESTS();
}
