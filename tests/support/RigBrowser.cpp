#include "tests/support/RigBrowser.h"

#include <QDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vistrel {

RigBrowser::~RigBrowser() { stop(); }

bool RigBrowser::start(const QProcessEnvironment& environment, const QStringList& arguments,
                       QProcess::ProcessChannelMode channels) {
    const QString temporary = folder_.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temporary);
    QStringList all{QStringLiteral("--user-data-dir=") + folder_.filePath(QStringLiteral("profile"))};
    if (::geteuid() == 0) all << QStringLiteral("--no-sandbox");
    all << arguments;
    QProcessEnvironment own = environment;
    own.insert(QStringLiteral("TMPDIR"), temporary);
    process_.setProcessEnvironment(own);
    process_.setProcessChannelMode(channels);
    process_.start(QStringLiteral("chromium"), all);
    if (process_.waitForStarted(10000)) return true;
    ADD_FAILURE() << "chromium did not start (scripts/debian-packages.txt): " << process_.errorString().toStdString();
    return false;
}

void RigBrowser::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (process_.waitForFinished(10000)) return;
    process_.kill();
    process_.waitForFinished(5000);
}

} // namespace vistrel
