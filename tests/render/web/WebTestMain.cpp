// The web engine's tests run in a widgets application: the engine draws into a view.

#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>

#include <gtest/gtest.h>

// Under the address checker: the engine's own allocator frees some of its objects with a size
// other than the one they were made with, which is its business, not ours.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vistrel::BackgroundWork backgroundWork(app);
    return RUN_ALL_TESTS();
}
