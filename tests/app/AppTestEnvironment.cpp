// Widgets need an application object; the application tests share one, drawn offscreen unless a
// test's own display (the rig in tests/support) is used by a child process.

#include "Vistrel/shell/AppTranslations.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class AppTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        vistrel::installAppTranslations(*app_);
    }
    // Work a test left on the pool (a decode, a window list) ends before the process tears down
    // the statics it uses.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* const kAppTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppTestEnvironment);

} // namespace
