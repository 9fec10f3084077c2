#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeText.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(OrganizeText, Redact) {
    const struct {
        const char* text;
        const char* redacted;
    } cases[] = {
        {"write to ana@example.com today", "write to ••• today"},
        {"host 10.1.2.3 is down", "host ••• is down"},
        {"password: hunter", "password: •••"},
        {"token=abc", "token=•••"},
        {"press reset pin reset.", "press reset pin reset."},
        {"pin 4821", "pin •••"},
        {"card 4111 1111 1111 1111", "card •••"},
        {"nothing here", "nothing here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrganizeText::redact(QString::fromUtf8(c.text)), QString::fromUtf8(c.redacted)) << c.text;

    const QString longText = QString("call 555-123-4567 ") + QString(200, 'x');
    EXPECT_EQ(OrganizeText::redactedPrefix(longText, 10), QString::fromUtf8("call ••• x"));
}

TEST(OrganizeText, Clean) {
    const struct {
        const char* text;
        int limit;
        const char* cleaned;
    } cases[] = {
        {"Settings: General", 60, "Settings - General"},
        {"Input/Output", 60, "Input-Output"},
        {"\u201CA quoted title.\u201D", 60, "A quoted title"},
        {"a   b", 60, "a b"},
        {"0123456789 0123456789 0123456789 0123456789 0123456789 0123456789", 30, "0123456789 0123456789"},
        {"0123456789 0123456789012345678901234", 30, "0123456789 0123456789012345678"}, // the space is in the first half
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrganizeText::clean(QString::fromUtf8(c.text), c.limit), QString::fromUtf8(c.cleaned)) << c.text;
}

TEST(OrganizeNames, DefaultNames) {
    EXPECT_TRUE(OrganizeNames::isDefaultName("Recording 2026-01-05 at 10.22.31"));
    EXPECT_FALSE(OrganizeNames::isDefaultName("Recording 3"));
    EXPECT_FALSE(OrganizeNames::isDefaultName("Recording 2026 sales demo"));
    EXPECT_FALSE(OrganizeNames::isDefaultName("Recording demo 2026"));
    EXPECT_FALSE(OrganizeNames::isDefaultName("Recordings 2026-01-05"));
    EXPECT_TRUE(OrganizeNames::isDefaultShotName("Shot 2026-01-05 at 10.22.31"));
    EXPECT_TRUE(OrganizeNames::isDefaultShotName("Shot 2026-01-05 at 10.22.31 2"));
    EXPECT_FALSE(OrganizeNames::isDefaultShotName("Shot 2026-01-05 at 10.22"));
    EXPECT_FALSE(OrganizeNames::isDefaultShotName("shot 2026-01-05 at 10.22.31"));
    // Named as a take is, with the seconds.
    EXPECT_TRUE(OrganizeNames::isDefaultShotName("Shot 01/05/2026, 10:22:31 AM"));
    EXPECT_TRUE(OrganizeNames::isDefaultShotName("Shot 01/05/2026, 10:22:31 AM 2"));
    EXPECT_FALSE(OrganizeNames::isDefaultShotName("Shot 01/05/2026, 10:22 AM"));
    EXPECT_FALSE(OrganizeNames::isDefaultShotName("Shot of the login page"));
}

} // namespace
} // namespace vistrel
