// Widgets need an application object; the application tests share one, drawn offscreen unless a
// test's own display (the rig in tests/support) is used by a child process. It is never destroyed;
// what the tests leave behind is ended before the process tears down its statics, as the
// application does at quit: the pools' jobs are drained, and the windows left open and the network
// managers are deleted.

#include "Vistrel/shell/AppTranslations.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class AppTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The app's own main loop (see its main()).
        qputenv("QT_NO_GLIB", "1");
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        // Held by statics, so the leak checker counts them as kept rather than lost.
        static QApplication* const app = new QApplication(argc, argv);
        [[maybe_unused]] static vistrel::BackgroundWork* const work = new vistrel::BackgroundWork(*app);
        vistrel::installAppTranslations(*app);
    }

    void TearDown() override {
        vistrel::BackgroundWork::drain();
        // Deleting a window may delete others in the list (its dialogs), so each is guarded.
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!window->parentWidget()) windows.emplace_back(window);
        for (const QPointer<QWidget>& window : windows) delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vistrel::BackgroundWork::drain();
        // The application's network managers, whose thread would otherwise still run an exchange
        // (a sign-out the test server never answers) while the statics are torn down.
        const QObjectList children = QCoreApplication::instance()->children();
        for (QObject* child : children)
            if (child->inherits("QNetworkAccessManager")) delete child;
    }
};

[[maybe_unused]] const auto* const kAppTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppTestEnvironment);

} // namespace
