// Text and font look-ups need a GUI application object; the render tests share one, on the
// offscreen platform unless the environment names another. It is never destroyed, so the statics
// holding fonts and pictures go before it; pooled work still running is drained before the
// process tears down those statics.

#include "VistrelCore/support/BackgroundWork.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "render_tests";
        static char* argv[] = {name, nullptr};
        // Held by statics, so the leak checker counts them as kept rather than lost.
        static QGuiApplication* const app = new QGuiApplication(argc, argv);
        [[maybe_unused]] static vistrel::BackgroundWork* const work = new vistrel::BackgroundWork(*app);
    }

    void TearDown() override { vistrel::BackgroundWork::drain(); }
};

[[maybe_unused]] const auto* const kGuiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
