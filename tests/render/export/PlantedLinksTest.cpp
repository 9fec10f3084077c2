// Writers that make a new version of a file beside it, against links planted where they write:
// at the names the temporary files once had, and at the output itself. A link is never followed:
// the file it points to keeps its bytes, and the output ends up a regular file of its own (a
// file the user named refuses a link there instead).

#include "Render/audio/VoiceEnhancer.h"
#include "Render/export/GuideRenderer.h"
#include "Render/media/FastStartRewrite.h"
#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/support/FileSystemError.h"

#include "render/support/MediaFixtures.h"
#include "tests/support/QStringPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool plantLink(const QString& target, const QString& at) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

QByteArray pngPicture() {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

TEST(PlantedLinksTest, NoWriterBesideAnOutputFollowsALinkPlantedThere) {
    SKIP_WITHOUT_FFMPEG();
    struct Case {
        const char* what;
        QString output;
        // The fixed names the writer's temporary file once had, in the output's folder.
        QStringList oldTemporaries;
        bool linkAtOutput; // the output itself may be a planted link (not for a rewrite in place)
        std::function<void(const QString& output)> write;
    };
    const QString narration =
        QDir(fixtureFolder()).filePath(QStringLiteral("planted-links-narration.wav"));
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "aevalsrc=0.2*sin(2*PI*440*t):s=48000:d=1", narration}));
    const QString recording = countingVideo(QStringLiteral("planted-links-screen.mov"), 1);
    ASSERT_FALSE(recording.isEmpty());

    Guide guide;
    guide.title = QStringLiteral("Planted links");
    guide.steps.push_back(GuideStep{});
    guide.steps.back().title = QStringLiteral("Open the page");
    const std::vector<QByteArray> images{pngPicture()};

    const std::vector<Case> cases{
        {"voice enhancer", QStringLiteral("mic-enhanced.m4a"), {QStringLiteral(".mic-enhanced.m4a.partial.m4a")}, true,
         [&](const QString& output) { VoiceEnhancer::enhance(narration, output, {}); }},
        {"guide PDF", QStringLiteral("guide.pdf"), {QStringLiteral(".guide.vistrel-partial.pdf")}, false,
         [&](const QString& output) { GuideRenderer::writePDF(guide, images, output); }},
        {"fast-start rewrite", QStringLiteral("screen.mov"), {QStringLiteral(".screen.mov.rewrite")}, false,
         [&](const QString& output) {
             ASSERT_TRUE(QFile::copy(recording, output));
             ASSERT_TRUE(rewriteAsFastStart(output));
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString output = QDir(folder.path()).filePath(c.output);
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("victim.txt"));
        {
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        for (const QString& name : c.oldTemporaries) {
            ASSERT_TRUE(plantLink(victim, QDir(folder.path()).filePath(name))) << c.what;
        }
        if (c.linkAtOutput) {
            ASSERT_TRUE(plantLink(victim, output)) << c.what;
        }

        c.write(output);

        EXPECT_EQ(bytesOf(victim), QByteArray("keep me")) << c.what;
        EXPECT_FALSE(QFileInfo(output).isSymLink()) << c.what;
        EXPECT_TRUE(QFileInfo(output).isFile()) << c.what;
        EXPECT_GT(QFileInfo(output).size(), 0) << c.what;
        // Only the output and the planted links are left: no temporary stays behind.
        QStringList expected = c.oldTemporaries;
        expected << c.output;
        expected.sort();
        QStringList found =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        found.sort();
        EXPECT_EQ(found, expected) << c.what;
    }

    // A link at an output the user names is refused, as every such writer refuses it.
    QTemporaryDir folder;
    const QString victim = QDir(folder.path()).filePath(QStringLiteral("victim.txt"));
    const QString output = QDir(folder.path()).filePath(QStringLiteral("guide.pdf"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ASSERT_TRUE(plantLink(victim, output));
    EXPECT_THROW(GuideRenderer::writePDF(guide, images, output), FileSystemError);
    EXPECT_TRUE(QFileInfo(output).isSymLink());
    EXPECT_EQ(bytesOf(victim), QByteArray("keep me"));
}

} // namespace
