#pragma once

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vistrel {

// A copy of the sample project (with its rendered video) in a temporary folder, and the app's
// preferences kept in memory for the test.
struct StudioFixture {
    StudioFixture();
    ~StudioFixture();

    QTemporaryDir temp;
    QString package;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
};

// Copies the sample project (rendered once per test run) to the package folder `to`.
void copySampleProject(const QString& to);

// The folder screenshots are written to (made on first use).
QString studioScreenshotFolder();

} // namespace vistrel
