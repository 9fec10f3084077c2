#include "Vistrel/exporting/ExportNaming.h"
#include "Vistrel/exporting/ExportTexts.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;
using Format = ExportSettings::Format;

namespace {

Project projectWith(const QString& name, const QString& title, const std::vector<AspectRatio>& extra) {
    Project project(name);
    project.meta.title = title;
    for (const AspectRatio aspect : extra)
        project.addVersion(aspect, Project::VersionSelection::keepCurrent);
    return project;
}

} // namespace

TEST(ExportNaming, TheProposedNameCarriesTheVersionLabelOnlyWhenThereAreSeveral) {
    const struct {
        const char* name;
        const char* title;
        std::vector<AspectRatio> extra;
        int version; // index into versions()
        Format format;
        const char* expected;
    } cases[] = {
        {"Demo", "", {}, 0, Format::mp4, "Demo.mp4"},
        {"Demo", "Launch", {}, 0, Format::gif, "Launch.gif"},
        {"Demo", "", {AspectRatio::r9x16}, 1, Format::mov, "Demo 9x16.mov"},
        {"Demo", "", {AspectRatio::r9x16}, 0, Format::mp4, "Demo 16x9.mp4"},
        // A slash in the title never proposes a subfolder.
        {"Demo", "Q1/Q2: plans", {}, 0, Format::mp4, "Q1-Q2- plans.mp4"},
        {"Demo", "  ", {}, 0, Format::mp4, "Demo.mp4"},
        {"..", "", {}, 0, Format::mp4, "Vistrel export.mp4"},
    };
    for (const auto& c : cases) {
        const Project project = projectWith(QString::fromUtf8(c.name), QString::fromUtf8(c.title), c.extra);
        const OutputVersion version = project.versions()[size_t(c.version)];
        EXPECT_EQ(ExportNaming::proposedName(project, version, c.format), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(ExportNaming, AVersionExportedAtAnotherShapeIsNamedAfterThatShape) {
    // A 1:1 preset on the 16:9 version of a project that has a 9:16 one too.
    const Project project = projectWith(QStringLiteral("Demo"), {}, {AspectRatio::r9x16});
    const OutputVersion landscape = project.versions()[0];
    EXPECT_EQ(ExportNaming::proposedName(project, landscape, Format::mp4, AspectRatio::r1x1), "Demo 1x1.mp4");
    EXPECT_EQ(ExportNaming::proposedName(project, landscape, Format::mp4, AspectRatio::r16x9), "Demo 16x9.mp4");
    // With one version there is no label to get wrong.
    const Project single = projectWith(QStringLiteral("Demo"), {}, {});
    EXPECT_EQ(ExportNaming::proposedName(single, single.versions()[0], Format::mp4, AspectRatio::r1x1), "Demo.mp4");
}

TEST(ExportNaming, AllVersionsShareTheChosenStemAndKeepAForeignExtension) {
    const Project project = projectWith(QStringLiteral("Demo"), {}, {AspectRatio::r9x16, AspectRatio::r1x1});
    const struct {
        const char* typed;
        Format format;
        QStringList expected;
    } cases[] = {
        {"Launch.GIF", Format::gif, {"Launch 16x9.gif", "Launch 9x16.gif", "Launch 1x1.gif"}},
        {"Launch.mp4", Format::gif, {"Launch.mp4 16x9.gif", "Launch.mp4 9x16.gif", "Launch.mp4 1x1.gif"}},
        {"Launch", Format::mp4, {"Launch 16x9.mp4", "Launch 9x16.mp4", "Launch 1x1.mp4"}},
    };
    for (const auto& c : cases) {
        const auto destinations =
            ExportNaming::allVersionDestinations(project, QStringLiteral("/tmp/out/") + QString::fromUtf8(c.typed), c.format);
        QStringList names;
        for (const auto& [version, path] : destinations) {
            EXPECT_EQ(QFileInfo(path).absolutePath(), QStringLiteral("/tmp/out"));
            names << QFileInfo(path).fileName();
        }
        EXPECT_EQ(names, c.expected) << c.typed;
    }
}

TEST(ExportNaming, VersionsSharingAnAspectGetLabelsThatNeverCollide) {
    Project project(QStringLiteral("Demo"));
    project.appendVersion(OutputVersion(QUuid::createUuid(), QStringLiteral("Wide"), project.look()),
                          Project::VersionSelection::keepCurrent);
    project.appendVersion(OutputVersion(QUuid::createUuid(), QStringLiteral("wide"), project.look()),
                          Project::VersionSelection::keepCurrent);
    QStringList labels;
    for (const OutputVersion& version : project.versions())
        labels << ExportNaming::versionLabel(project, version).toLower();
    labels.removeDuplicates();
    EXPECT_EQ(labels.size(), qsizetype(project.versions().size()));
}

TEST(ExportNaming, OnlyFilesThatExistAreReportedForReplacing) {
    QTemporaryDir folder;
    const QString there = QDir(folder.path()).filePath(QStringLiteral("a.mp4"));
    QFile(there).open(QIODevice::WriteOnly);
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("b.mp4"));
    EXPECT_EQ(ExportNaming::existing({missing, there}), QStringList{there});
    EXPECT_EQ(ExportNaming::replaceQuestion(1), QStringLiteral("Replace 1 existing file?"));
    EXPECT_EQ(ExportNaming::replaceQuestion(2), QStringLiteral("Replace 2 existing files?"));
}

TEST(ExportNaming, CaptionFilesUseTheProjectNameAndACleanLanguageCode) {
    Project project(QStringLiteral("Demo"));
    project.meta.title = QStringLiteral("Another title");
    const struct {
        const char* name;
        std::optional<QString> language;
        bool vtt;
        const char* expected;
    } cases[] = {
        {"Demo", std::nullopt, false, "Demo.srt"},
        {"Demo", std::nullopt, true, "Demo.vtt"},
        {"Demo", QStringLiteral("fr"), false, "Demo.fr.srt"},
        {"Demo", QStringLiteral("xx"), true, "Demo.xx.vtt"},
        {"Demo", QStringLiteral("../pt-BR"), false, "Demo.pt-BR.srt"},
        {"a/b", std::nullopt, false, "a-b.srt"},
    };
    for (const auto& c : cases) {
        project.name = QString::fromUtf8(c.name);
        EXPECT_EQ(ExportNaming::captionFileName(project, c.language, c.vtt), QString::fromUtf8(c.expected));
    }
}

TEST(ExportTexts, LengthsTimesAndSummariesReadAsTheSheetShowsThem) {
    EXPECT_EQ(ExportTexts::lengthText(83.6), QStringLiteral("1:23"));
    EXPECT_EQ(ExportTexts::lengthText(3725), QStringLiteral("62:05"));
    EXPECT_EQ(ExportTexts::lengthText(-4), QStringLiteral("0:00"));
    EXPECT_EQ(ExportTexts::lengthText(std::numeric_limits<double>::infinity()), QStringLiteral("0:00"));
    EXPECT_EQ(ExportTexts::lengthText(std::nan("")), QStringLiteral("0:00"));

    const struct {
        double seconds;
        const char* expected;
    } times[] = {{0.2, "~1 s"}, {0, "~1 s"}, {89.6, "~90 s"}, {90, "~2 min"}, {150, "~3 min"}, {1e300, "~1000000000000 min"}};
    for (const auto& t : times)
        EXPECT_EQ(ExportTexts::exportTimeText(t.seconds), QString::fromUtf8(t.expected)) << t.seconds;

    QStringList summaries;
    for (const ExportSettings::Preset& preset : ExportSettings::presets())
        summaries << ExportTexts::presetSummary(preset);
    EXPECT_EQ(summaries, (QStringList{"16:9 · H.264 · 1080p60", "16:9 · HEVC · 4K60", "16:9 · H.264 · 1080p30",
                                      "1:1 · H.264 · 1080p30", "9:16 · H.264 · 1080p30", "960 px · 15 fps",
                                      "MOV · HEVC · 4K60"}));
    EXPECT_EQ(ExportTexts::dimensionsText(QSizeF(1920.7, 1080)), QStringLiteral("1920×1080"));
}
