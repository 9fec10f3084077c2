#pragma once

// A project package in a temporary folder, with media files copied in from the shared fixtures
// and a project that names them.

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vistrel::testing {

class PackageFixture {
public:
    PackageFixture() : package(folder.path()) {
        project.sourceDuration = 10;
        project.capture.pixelWidth = 320;
        project.capture.pixelHeight = 180;
    }

    // Copies `fixturePath` into the package as `name`.
    bool add(const QString& fixturePath, const QString& name) {
        return !fixturePath.isEmpty() && QFile::copy(fixturePath, QDir(folder.path()).filePath(name));
    }

    QTemporaryDir folder;
    ProjectPackage package;
    Project project{QStringLiteral("Fixture")};
};

} // namespace vistrel::testing
