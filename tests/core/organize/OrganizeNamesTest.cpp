#include "VistrelCore/organize/OrganizeNames.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(OrganizeNames, AGivenNameIsTheOnlyOneOfItsKind) {
    const struct {
        const char* wanted;
        QStringList taken;
        const char* name;
    } rows[] = {
        {"Invoice tour", {}, "Invoice tour"},
        {"Invoice tour", {"Billing demo"}, "Invoice tour"},
        {"Invoice tour", {"Invoice tour"}, "Invoice tour 2"},
        {"Invoice tour", {"invoice TOUR", "Invoice tour 2"}, "Invoice tour 3"}, // case does not tell names apart
        {"Invoice tour", {"Invoice tour 2"}, "Invoice tour"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(OrganizeNames::uniqueName(QString::fromUtf8(row.wanted), row.taken), QString::fromUtf8(row.name))
            << row.wanted;
}

// The names the recorder gives, in every language, are names the organiser may replace.
TEST(OrganizeNames, TakeNamesOfEveryLanguageAreDefaultNames) {
    for (const char* name : {"Recording 12/30/2026, 12:41\u202FPM", "Recording 30/12/2026, 12:41", "Recording 2026/12/30 12:41",
                             "Recording 30.12.2026, 12:41", "Recording 12/30/2026, 12:41\u202FPM 2"})
        EXPECT_TRUE(OrganizeNames::isDefaultName(QString::fromUtf8(name))) << name;
}

} // namespace
} // namespace vistrel
