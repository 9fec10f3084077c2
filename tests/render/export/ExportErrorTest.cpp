#include "Render/export/ExportError.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(ExportError, Messages) {
    const struct {
        ExportError error;
        const char16_t* message;
    } cases[] = {
        {ExportError::destinationIsFolder("/home/a/Videos"),
         u"\u201C/home/a/Videos\u201D is a folder. Choose a file name to export to."},
        {ExportError::destinationNotAFile("/home/a/link.mp4"),
         u"\u201C/home/a/link.mp4\u201D isn't a regular file, so Vistrel won't replace it."},
        {ExportError::folderMissing("/home/a/Gone"), u"The folder \u201C/home/a/Gone\u201D doesn't exist."},
        {ExportError::alreadyExporting("Demo.mp4"),
         u"Already exporting to \u201C"
         "Demo.mp4\u201D. Wait for that export to finish or choose another name."},
        {ExportError::gifTooLong(74.6, 60), u"GIFs are limited to 60 seconds and this edit is 75 seconds. "
                                            u"Export MP4 instead, or trim the video."},
        {ExportError::emptyEdit(), u"Nothing to export \u2014 the edit is empty."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.description(), QString::fromUtf16(c.message));
}

TEST(ExportError, GIFLengthRoundsHalvesAwayAndDropsTheLimitsFraction) {
    const struct {
        double seconds, limit;
        const char* expected;
    } cases[] = {
        {60.4, 60, "limited to 60 seconds and this edit is 60 seconds"},
        {60.5, 60, "limited to 60 seconds and this edit is 61 seconds"},
        {61, 60.9, "limited to 60 seconds and this edit is 61 seconds"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ExportError::gifTooLong(c.seconds, c.limit).description().contains(c.expected))
            << ExportError::gifTooLong(c.seconds, c.limit).what();
}

TEST(ExportError, EqualityComparesCaseAndPayload) {
    EXPECT_EQ(ExportError::folderMissing("/a"), ExportError::folderMissing("/a"));
    EXPECT_NE(ExportError::folderMissing("/a"), ExportError::destinationIsFolder("/a"));
    EXPECT_NE(ExportError::gifTooLong(61, 60), ExportError::gifTooLong(62, 60));
    EXPECT_EQ(ExportError::emptyEdit(), ExportError::emptyEdit());
}
