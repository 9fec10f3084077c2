#include "tests/support/RigAccessibility.h"

#include "Vistrel/platform/ElementLocator.h"
#include "tests/support/DesktopRig.h"

#include <QProcess>

#include <chrono>
#include <thread>

namespace vistrel {

void switchAccessibilityOn(const DesktopRig& rig, ElementLocator& locator) {
    QProcess enable;
    enable.setProcessEnvironment(rig.environment());
    for (int attempt = 0; attempt < 50 && !locator.isAvailable(); ++attempt) {
        enable.start(QStringLiteral("dbus-send"),
                     {QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("--print-reply"),
                      QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                      QStringLiteral("string:org.a11y.Status"), QStringLiteral("string:IsEnabled"),
                      QStringLiteral("variant:boolean:true")});
        enable.waitForFinished(5000);
        if (!locator.isAvailable()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace vistrel
