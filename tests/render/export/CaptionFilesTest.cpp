#include "Render/export/CaptionFiles.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/VistrelError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vistrel;

namespace {

std::string read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

Project captionedProject() {
    Project project(QStringLiteral("Captions"));
    project.sourceDuration = 10;
    Transcript transcript;
    transcript.words = {Transcript::Word("Héllo", 1.0, 1.5), Transcript::Word("world.", 1.5, 2.0)};
    project.transcript = transcript;
    project.captionTranslations =
        std::vector<CaptionTranslation>{{QStringLiteral("fr"), {{1.0, 2.0, "Bonjour"}}}};
    project.captions.displayLanguage = QStringLiteral("fr");
    return project;
}

std::optional<QString> failure(const Project& project, const std::optional<QString>& language,
                               const QString& path) {
    try {
        Exporter::captionText(project, false, language, path);
    } catch (const VistrelError& error) {
        return error.description();
    }
    return std::nullopt;
}

} // namespace

TEST(CaptionFiles, WritesTheTranscriptOrTheTranslationWithExactlyThatCode) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("captions.srt");
    const Project project = captionedProject();

    // Without a code the transcript is written, even though the project shows French.
    Exporter::captionText(project, false, std::nullopt, path);
    EXPECT_EQ(read(path), "1\n00:00:01,000 --> 00:00:02,600\nH\xC3\xA9llo world.\n");

    Exporter::captionText(project, true, QStringLiteral("fr"), path); // replaces the file
    EXPECT_EQ(read(path).substr(0, 45), "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nBonjour");

    EXPECT_EQ(failure(project, QStringLiteral("de"), path), "A de translation was not found.");
    EXPECT_EQ(failure(project, QStringLiteral("FR"), path), "A FR translation was not found.");
    Project untranslated = project;
    untranslated.captionTranslations.reset();
    EXPECT_EQ(failure(untranslated, QStringLiteral("fr"), path), "A fr translation was not found.");
    Project unspoken = project;
    unspoken.transcript.reset();
    EXPECT_EQ(failure(unspoken, std::nullopt, path), "A transcript was not found.");
    // A failed export leaves the file alone.
    EXPECT_EQ(read(path).substr(0, 6), "WEBVTT");
}

TEST(CaptionFiles, ATranscriptWithoutWordsStillWritesAFile) {
    QTemporaryDir folder;
    Project project = captionedProject();
    project.transcript->words.clear();
    const QString srt = QDir(folder.path()).filePath("empty.srt");
    const QString vtt = QDir(folder.path()).filePath("empty.vtt");
    Exporter::captionText(project, false, std::nullopt, srt);
    Exporter::captionText(project, true, std::nullopt, vtt);
    EXPECT_TRUE(QFile::exists(srt));
    EXPECT_EQ(read(srt), "");
    EXPECT_EQ(read(vtt).substr(0, 6), "WEBVTT");
}

TEST(CaptionFiles, AnUnwritableDestinationFailsWithTheFileSystemsError) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("missing-folder/captions.srt");
    EXPECT_THROW(Exporter::captionText(captionedProject(), false, std::nullopt, path), FileSystemError);
}
