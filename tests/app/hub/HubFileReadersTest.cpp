// The application's own readers of package and trash files refuse what is not a regular file of
// sensible size, as the core's readers do: a pipe would hold the thread forever, /dev/zero would
// fill memory, a huge sparse file would do both slowly.

#include "HubFixture.h"

#include "Render/frame/PackageImage.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/library/ProjectTrash.h"
#include "Vistrel/teleprompter/NotesStore.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace vistrel {
namespace {

struct Impostor {
    const char* label;
    std::function<bool(const QString& path)> make;
};

const Impostor kImpostors[] = {
    {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
    {"a link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    {"a 2 GB sparse file",
     [](const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
     }},
};

TEST(HubFileReadersTest, RefusePipesDevicesAndHugeFiles) {
    for (const Impostor& impostor : kImpostors) {
        SCOPED_TRACE(impostor.label);
        HubFixture fixture;
        const QString package = fixture.makeProject({.name = QStringLiteral("Take")});

        const QString thumbnail = package + QStringLiteral("/thumbnail.jpg");
        ASSERT_TRUE(impostor.make(thumbnail));
        EXPECT_FALSE(ProjectThumbnails::downsampledImage(thumbnail, 640)) << "thumbnail";

        ASSERT_TRUE(impostor.make(package + QStringLiteral("/logo.png")));
        EXPECT_FALSE(PackageImage::load(package, QStringLiteral("logo.png"))) << "package picture";

        // A trashed package whose info file is no info file is left out of the Trash page.
        const QString info = fixture.trash() + QStringLiteral("/info/Take.vistrel.trashinfo");
        QDir().mkpath(fixture.trash() + QStringLiteral("/files/Take.vistrel"));
        QDir().mkpath(fixture.trash() + QStringLiteral("/info"));
        ASSERT_TRUE(impostor.make(info));
        EXPECT_TRUE(ProjectTrash::trashedPackages(QStringList()).empty()) << "trash info";

        const QString notes = NotesStore::baseFile();
        ASSERT_TRUE(impostor.make(notes));
        const Teleprompter teleprompter(std::make_shared<InMemorySettingsSuite>());
        EXPECT_TRUE(teleprompter.script().isEmpty()) << "teleprompter notes";
    }
}

} // namespace
} // namespace vistrel
