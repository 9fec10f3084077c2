#include "Vistrel/shell/LibraryCheckNotice.h"

#include "VistrelCore/lazy/LibraryCheck.h"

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

TEST(LibraryCheckNotice, NamesWhatEachLibraryOpenedOnFirstUseServes) {
    struct Case {
        const char* soname;
        const char* sentence; // what the notice says is off
    };
    const Case cases[] = {
        {"libespeak-ng.so.1", "Reading scripts aloud is off"},
        {"libzip.so.4", "Sending and opening project archives are off"},
        {"libsecret-1.so.0", "Keeping sign-ins in the keyring is off"},
        {"libatspi.so.0", "Finding buttons and fields in other windows is off"},
        {"libgobject-2.0.so.0", "Finding buttons and fields in other windows is off"},
        {"libpulse.so.0", "Playing sound and recording from a microphone are off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        const std::string reason = std::string("this computer could not load ") + c.soname + " (not found)";
        EXPECT_EQ(libraryCheckNotice({{c.soname, reason}}),
                  QString::fromLatin1(c.sentence) + QStringLiteral(": ") + QString::fromStdString(reason) + u'.');
    }
}
