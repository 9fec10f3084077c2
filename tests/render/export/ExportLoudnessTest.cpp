// A new take's narration through the voice enhancer and the export, in 16:9 and 9:16, metered by
// ffmpeg's own loudness meter: one hand clap leaves the exported loudness where the take without
// it has it, and no export's true peak passes -1 dBTP, even where the mix's gains would take it
// over.

#include "Render/audio/VoiceEnhancer.h"
#include "Render/export/Exporter.h"

#include "render/support/LoudnessFixtures.h"
#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

constexpr double kSeconds = 8;

// The take exported as the Studio exports it, with its narration enhanced as a new take's is.
LoudnessReading exportedTake(const QString& narration, AspectRatio aspect, double micVolume,
                             const QDir& out) {
    PackageFixture fixture;
    EXPECT_TRUE(fixture.add(countingVideo("screen-8s.mov", kSeconds), "screen.mov"));
    EXPECT_TRUE(fixture.add(narration, "mic.wav"));
    VoiceEnhancer::enhance(fixture.package.fileURL("mic.wav"), fixture.package.fileURL("mic-enhanced.m4a"),
                           {});
    Project& project = fixture.project;
    project.media.microphone = QStringLiteral("mic.wav");
    project.media.microphoneEnhanced = QStringLiteral("mic-enhanced.m4a");
    project.sourceDuration = kSeconds;
    project.capture.frameRate = 30;
    project.audio.micVolume = micVolume;
    project.updateLook([aspect](Look& look) { look.aspect = aspect; });

    const QString path = out.filePath(QStringLiteral("export.mp4"));
    ExportProgress progress;
    Exporter::exportProject(project, fixture.package,
                            ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30),
                            path, progress);
    const std::optional<LoudnessReading> reading = meteredLoudness(path);
    EXPECT_TRUE(reading);
    QFile::remove(path);
    return reading.value_or(LoudnessReading{0, 0});
}

} // namespace

TEST(ExportLoudnessTest, AClapKeepsTheExportsLoudnessAndNoExportPeaksOverTheCeiling) {
    SKIP_WITHOUT_FFMPEG();
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString plain = noisyNarration(dir, kSeconds);
    const QString clapped = noisyNarration(dir, kSeconds, 4.2);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(clapped.isEmpty());

    const struct {
        const char* name;
        AspectRatio aspect;
        double micVolume;
    } shapes[] = {
        {"16:9", AspectRatio::r16x9, 1},
        {"9:16", AspectRatio::r9x16, 1},
        // The narration twice as loud in the mix: the export's own gain would take it over.
        {"16:9, narration at 200 %", AspectRatio::r16x9, 2},
    };
    for (const auto& shape : shapes) {
        std::map<bool, LoudnessReading> readings;
        for (const bool clap : {false, true}) {
            const LoudnessReading reading =
                exportedTake(clap ? clapped : plain, shape.aspect, shape.micVolume, dir);
            std::printf("%s%s: %.2f LUFS, true peak %.2f dBTP\n", shape.name, clap ? ", clap" : "",
                        reading.loudness, reading.truePeak);
            EXPECT_LE(reading.truePeak, VoiceEnhancer::truePeakCeiling)
                << shape.name << (clap ? ", clap" : "");
            readings[clap] = reading;
        }
        EXPECT_NEAR(readings[true].loudness, readings[false].loudness, 1.0) << shape.name;
        if (shape.micVolume == 1) {
            EXPECT_NEAR(readings[false].loudness, VoiceEnhancer::targetLoudness, 1.0) << shape.name;
        }
    }
}
