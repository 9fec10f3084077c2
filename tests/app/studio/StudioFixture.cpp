#include "StudioFixture.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"
#include "support/TestPaths.h"
#include "tests/app/support/SharedSampleVideo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vistrel {
namespace {

// The sample is made once per process and copied for each test; its video is rendered once for
// every process of this build (SharedSampleVideo.h).
const QString& masterSample() {
    static QTemporaryDir folder;
    static const QString package = SampleProject::create(folder.path(), RecordingPreset(), writeSharedSampleVideo).url;
    return package;
}

} // namespace

void copySampleProject(const QString& to) {
    const QString from = masterSample();
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString target = to + u'/' + QDir(from).relativeFilePath(file.filePath());
        if (file.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(file.filePath(), target);
    }
}

StudioFixture::StudioFixture() {
    installStandardSettingsSuite(settings);
    package = temp.filePath(QStringLiteral("Sample.vistrel"));
    copySampleProject(package);
}

StudioFixture::~StudioFixture() {
    installStandardSettingsSuite(nullptr);
}

QString studioScreenshotFolder() {
    const QString folder = vistrel::testpaths::build(u"/screenshots/studio");
    QDir().mkpath(folder);
    return folder;
}

} // namespace vistrel
