// What a take lost because the machine could not keep up, and the sentence that says so.

#include "Vistrel/capture/CaptureShortfall.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Codec = RecordingWriter::VideoCodec;

RecordingWriter::Counts screen(int videoDropped, int audioDropped = 0) {
    RecordingWriter::Counts counts;
    counts.videoDropped = videoDropped;
    counts.audioDropped = audioDropped;
    return counts;
}

TEST(CaptureShortfallTest, CountsFramesNeverGrabbedAndFramesTheWriterDropped) {
    // The review's take: 36.5 s at 60 fps kept 1,072 of 2,190 frames.
    const CaptureShortfall review = CaptureShortfall::measure(36.5, 60, 1072, screen(0), std::nullopt);
    EXPECT_EQ(review.framesExpected, 2190);
    EXPECT_EQ(review.framesDropped, 1118);
    EXPECT_EQ(review.droppedFramePercent(), 51);

    const CaptureShortfall queued = CaptureShortfall::measure(10, 30, 300, screen(36), screen(0, 78));
    EXPECT_EQ(queued.framesDropped, 36);
    EXPECT_EQ(queued.droppedFramePercent(), 12);
    EXPECT_EQ(queued.soundBuffersDropped, 78);

    // Early in a take, or with nonsense times, nothing is judged.
    EXPECT_EQ(CaptureShortfall::measure(2.9, 60, 0, screen(0, 5), std::nullopt), CaptureShortfall{});
    EXPECT_EQ(CaptureShortfall::measure(std::nan(""), 60, 0, screen(0), std::nullopt), CaptureShortfall{});
    EXPECT_EQ(CaptureShortfall::measure(10, 0, 0, screen(0), std::nullopt), CaptureShortfall{});
    // More frames grabbed than asked for (timing) is no loss; losses never pass the frames expected.
    EXPECT_EQ(CaptureShortfall::measure(10, 30, 320, screen(0), std::nullopt).framesDropped, 0);
    EXPECT_EQ(CaptureShortfall::measure(10, 30, 0, screen(50), std::nullopt).framesDropped, 300);
    // A window grab has no picture while the window is minimised: only the writer's drops count.
    EXPECT_EQ(CaptureShortfall::measure(10, 30, std::nullopt, screen(50), std::nullopt).framesDropped, 50);
}

TEST(CaptureShortfallTest, SaysWhatWasLostAndWhatToTry) {
    const struct {
        CaptureShortfall shortfall;
        int frameRate;
        Codec codec;
        std::optional<QString> expected;
    } cases[] = {
        {{1000, 120, 0}, 60, Codec::hevc,
         "Vistrel couldn't keep up: 12% of frames were dropped. Try 30 fps or H.264."},
        {{1000, 120, 0}, 30, Codec::hevc, "Vistrel couldn't keep up: 12% of frames were dropped. Try H.264."},
        {{1000, 120, 0}, 60, Codec::h264, "Vistrel couldn't keep up: 12% of frames were dropped. Try 30 fps."},
        {{1000, 120, 0}, 30, Codec::h264,
         "Vistrel couldn't keep up: 12% of frames were dropped. Close busy programs, or record a smaller area."},
        {{1000, 120, 78}, 60, Codec::h264,
         "Vistrel couldn't keep up: 12% of frames and 78 sound buffers were dropped. Try 30 fps."},
        {{1000, 10, 1}, 60, Codec::h264, "Vistrel couldn't keep up: 1 sound buffer was dropped. Try 30 fps."},
        {{1000, 10, 3}, 60, Codec::h264, "Vistrel couldn't keep up: 3 sound buffers were dropped. Try 30 fps."},
        // A few frames late is timing, not a machine falling behind.
        {{1000, 44, 0}, 60, Codec::hevc, std::nullopt},
        {{}, 60, Codec::hevc, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shortfall.sentence(c.frameRate, c.codec), c.expected)
            << c.shortfall.framesDropped << " " << c.shortfall.soundBuffersDropped;
}

} // namespace
} // namespace vistrel
