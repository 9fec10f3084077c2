#include "Vistrel/shell/LateRecordingDefaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vistrel {
namespace {

struct Counting {
    std::atomic<int> microphoneLookups = 0;
    std::atomic<int> codecLookups = 0;

    LateRecordingDefaults::Lookups lookups() {
        return {[this] {
                    ++microphoneLookups;
                    return std::optional<CaptureDeviceInfo>({QStringLiteral("alsa_input.usb"), QStringLiteral("USB Mic")});
                },
                [this] {
                    ++codecLookups;
                    return RecordingWriter::VideoCodec::hevc;
                }};
    }
};

TEST(LateRecordingDefaultsTest, LooksUpOnlyWhatIsWantedOnceWhoeverSettlesFirst) {
    Counting counting;
    LateRecordingDefaults late(counting.lookups());
    late.wantMicrophone();
    std::thread worker([&] { late.settle(); });
    CaptureOptions options;
    late.applyTo(options); // a take starting while the pool looks them up
    worker.join();
    EXPECT_EQ(counting.microphoneLookups, 1);
    EXPECT_EQ(counting.codecLookups, 0); // the user chose a codec
    EXPECT_EQ(options.microphoneID, QStringLiteral("alsa_input.usb"));
    EXPECT_EQ(options.codec, CaptureOptions().codec);
}

TEST(LateRecordingDefaultsTest, FillsTheOptionsOnceAndKeepsAChosenMicrophone) {
    Counting counting;
    LateRecordingDefaults late(counting.lookups());
    late.wantMicrophone();
    late.wantCodec();
    CaptureOptions options;
    options.microphoneID = QStringLiteral("chosen");
    late.applyTo(options);
    EXPECT_EQ(options.microphoneID, QStringLiteral("chosen"));
    EXPECT_EQ(options.codec, RecordingWriter::VideoCodec::hevc);
    EXPECT_FALSE(late.takeFilledMicrophone()) << "nothing filled in, so nothing to name";

    // Later changes are the user's: applying again (the pool's answer after a take) leaves them.
    options.microphoneID.reset();
    options.codec = RecordingWriter::VideoCodec::h264;
    late.applyTo(options);
    EXPECT_FALSE(options.microphoneID);
    EXPECT_EQ(options.codec, RecordingWriter::VideoCodec::h264);
    EXPECT_EQ(counting.microphoneLookups + counting.codecLookups, 2);
}

TEST(LateRecordingDefaultsTest, FillsTheMicrophoneBeforeTheCodecIsProbed) {
    Counting counting;
    LateRecordingDefaults late(counting.lookups());
    late.wantMicrophone();
    late.wantCodec();
    CaptureOptions options;
    late.applySettledTo(options); // nothing answered yet
    EXPECT_FALSE(options.microphoneID);

    late.settleMicrophone();
    late.applySettledTo(options);
    EXPECT_EQ(options.microphoneID, QStringLiteral("alsa_input.usb"));
    // The one who shows it first has its name from the look-up; after that it is listed as always.
    EXPECT_EQ(late.takeFilledMicrophone(), CaptureDeviceInfo({QStringLiteral("alsa_input.usb"), QStringLiteral("USB Mic")}));
    EXPECT_FALSE(late.takeFilledMicrophone());
    EXPECT_EQ(options.codec, CaptureOptions().codec);
    EXPECT_EQ(counting.codecLookups, 0);

    // The user turns the microphone off before the codec answers: the take's settling fills only the codec.
    options.microphoneID.reset();
    late.applyTo(options);
    EXPECT_FALSE(options.microphoneID);
    EXPECT_EQ(options.codec, RecordingWriter::VideoCodec::hevc);
    EXPECT_EQ(counting.microphoneLookups, 1);
    EXPECT_EQ(counting.codecLookups, 1);
}

} // namespace
} // namespace vistrel
