#pragma once

// The application itself on a private desktop: a rig with its own home, Projects folder and
// settings, the real vistrel-app started on it, its desktop actions called over the session bus,
// and its packages watched as they change state.

#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vistrel {

class RigAppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString projects() const { return home.filePath(QStringLiteral("Projects")); }
    std::vector<ProjectPackage> packages() const { return ProjectStore::listProjectsOrEmpty(projects()); }

    // Starts the application and waits for its Hub.
    void launch();
    // Calls a desktop action and answers its reply text.
    QString callAction(const QString& method) const;
    bool waitForBusName(int milliseconds) const;
    // Waits until one package is in the state and answers it.
    std::optional<ProjectPackage> waitForPackage(RecordingState state, int milliseconds) const;
    // A take of about two seconds, started over the desktop action and stopped with the stop hot
    // key, once it is ready; none (with the failure reported) when a step fails.
    std::optional<ProjectPackage> recordTakeStoppedByHotKey();

    RigAppFixture() = default;
    // A desktop of these options (a window manager, for stacking and focus).
    explicit RigAppFixture(DesktopRig::Options options) : rig(options) {}

    DesktopRig rig{DesktopRig::Options{}};
    QTemporaryDir home;
    LaunchedApp launcher{rig, home.path(), LaunchedApp::Options{.uiTesting = std::nullopt, .projects = projects()}};
    QProcess& app = launcher.process();
};

// The lines of a take's recording log.
QStringList recordingLogLines(const ProjectPackage& package);

} // namespace vistrel
