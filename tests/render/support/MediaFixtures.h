#pragma once

// Small media files made with the ffmpeg command for the media and composition tests, each
// made once per test run in one temporary folder. Tests skip when ffmpeg is not installed.

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel::testing {

bool hasFfmpegCommand();
// Runs ffmpeg quietly with `arguments`, overwriting outputs; false when it fails.
bool runFfmpeg(const QStringList& arguments);

// The folder the shared fixtures are made in.
QString fixtureFolder();

// A counting video: every frame is one flat colour whose red channel is 20 × the whole second
// and whose green channel is 8 × the frame number within the second, so a decoded frame says
// which frame it is. H.264 (lossless), BT.709 limited range, tagged. Made once per name.
QString countingVideo(const QString& name, double seconds, int fps = 30, const QString& extraFilter = {},
                      const QStringList& extraOutputArguments = {});

// A 440 Hz tone of `seconds` seconds as 16-bit PCM in a QuickTime file, its track starting
// `offsetSeconds` into the file's time line. Made once per name.
QString tone(const QString& name, double seconds, double offsetSeconds = 0);

struct FrameMark {
    int second = -1;
    int frame = -1;
    bool operator==(const FrameMark&) const = default;
};
// Reads the mark of a counting video frame from the centre pixel; none when the pixel is no
// mark (off the colour grid by more than rounding).
std::optional<FrameMark> frameMark(const QImage& image);
// The mark of the frame shown at `seconds` of a counting video at `fps`.
FrameMark expectedMark(double seconds, int fps = 30);

// Root mean square of interleaved samples.
double rms(const std::vector<float>& samples);

} // namespace vistrel::testing

#define SKIP_WITHOUT_FFMPEG()                                                                                \
    do {                                                                                                     \
        if (!vistrel::testing::hasFfmpegCommand()) GTEST_SKIP() << "the ffmpeg command is not installed";    \
    } while (false)
