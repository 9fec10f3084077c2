#include "Render/web/engine/EngineRuntime.h"

#include <QApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace vistrel {

EngineRuntime* EngineRuntime::instance(QString* whyNot) {
    static EngineRuntime* runtime = nullptr;
    static QString failure;
    if (runtime) return runtime;
    const auto fail = [&](const QString& reason) -> EngineRuntime* {
        failure = reason;
        if (whyNot) *whyNot = failure;
        return nullptr;
    };
    if (!failure.isEmpty()) return fail(failure);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return fail(QCoreApplication::translate("EngineRuntime", "the web page engine needs a graphical application"));

    auto* started = new EngineRuntime; // lives as long as the process, like the engine
    if (!started->proxy_.listen()) {
        delete started;
        return fail(QCoreApplication::translate("EngineRuntime", "the local-network filter couldn't be set up"));
    }
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // "<-loopback>" takes loopback addresses off the engine's built-in bypass list, so that a
    // page's requests to this computer meet the proxy's refusal like any other.
    flags += " --proxy-server=http://127.0.0.1:" + QByteArray::number(started->proxy_.port()) +
             " --proxy-bypass-list=<-loopback> --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
             " --disable-quic --disable-background-networking";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // The engine's sandbox cannot start as root (containers, CI); a user's session keeps it.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine reports its start-up parameters as information on every start; they are not for
    // the user (QT_LOGGING_RULES still shows them).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    runtime = started;
    return runtime;
}

bool EngineRuntime::claim() {
    if (busy_) return false;
    busy_ = true;
    return true;
}

} // namespace vistrel
