#include "Vistrel/shell/LibraryCheckNotice.h"

#include "Render/lazy/LibraryCheck.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(LibraryCheckNotice, SaysWhatIsOffAndWhichLibraryOncePerUse) {
    EXPECT_TRUE(libraryCheckNotice({}).isEmpty());
    const QString notice = libraryCheckNotice({
        {"libtesseract.so.5", "this computer could not load libtesseract.so.5 (not found)"},
        {"libavcodec.so.61", "this computer could not load libavcodec.so.61 (not found)"},
        {"libavformat.so.61", "this computer could not load libavformat.so.61 (not found)"},
    });
    EXPECT_EQ(notice,
              "Recording, exporting and playing videos are off: this computer could not load libavcodec.so.61 (not "
              "found). Reading text from the screen is off: this computer could not load libtesseract.so.5 (not "
              "found).");
}
