#include "VistrelCore/inputs/HubIntent.h"
#include "VistrelCore/library/ProjectType.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

std::vector<ProjectType> typesWithCustom(const QString& name) {
    std::vector<ProjectType> types = ProjectType::builtIns();
    ProjectType custom;
    custom.id = "custom";
    custom.name = name;
    types.push_back(custom);
    return types;
}

} // namespace

TEST(HubIntent, ParsesTypedRequests) {
    const struct {
        const char* request;
        const char* typeID;
        std::optional<bool> camera;
        bool vertical;
        std::optional<QString> title;
    } cases[] = {
        {"make something", "type.demo", std::nullopt, false, std::nullopt},
        {"a tutorial about exporting reports without the camera", "type.tutorial", false, false,
         "Exporting reports"},
        {"bug: the save button crashes", "type.demo", std::nullopt, false, std::nullopt},
        {"weekly update with me", "type.update", true, false, std::nullopt},
        {"instagram reels of our new feature", "type.social", std::nullopt, true, "New feature"},
        {"a demo for the team", "type.update", std::nullopt, false, std::nullopt},
        {"vertical bug repro", "type.social", std::nullopt, true, std::nullopt},
        {"explain “Quarterly numbers” in detail", "type.tutorial", std::nullopt, false, "Quarterly numbers"},
        {"explain “Quarterly numbers”", "type.tutorial", std::nullopt, false, std::nullopt},
        {"short clip", "type.social", std::nullopt, true, std::nullopt},
        {"a HOW-TO with my webcam", "type.tutorial", true, false, std::nullopt},
        {"no webcam please, sales pitch", "type.sales", false, false, std::nullopt},
        {"portrait intro for Acme", "type.demo", std::nullopt, true, "Acme"},
        {"TUTORIAL — Café setup", "type.tutorial", std::nullopt, false, std::nullopt},
        {"Social clip of launch day", "type.social", std::nullopt, true, "Launch day"},
        {"how to   export errors", "type.tutorial", std::nullopt, false, std::nullopt},
        {"our new users' getting started tour", "type.onboarding", std::nullopt, false, std::nullopt},
        {"don’t forget the stand-up", "type.update", std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto intent = HubIntent::parse(QString::fromUtf8(c.request), ProjectType::builtIns());
        ASSERT_TRUE(intent) << c.request;
        EXPECT_EQ(intent->typeID, c.typeID) << c.request;
        EXPECT_EQ(intent->camera, c.camera) << c.request;
        EXPECT_EQ(intent->vertical, c.vertical) << c.request;
        EXPECT_EQ(intent->title, c.title) << c.request;
    }
}

TEST(HubIntent, NeedsAWordAndATypeList) {
    EXPECT_FALSE(HubIntent::parse("   ", ProjectType::builtIns()));
    EXPECT_FALSE(HubIntent::parse("!!!", ProjectType::builtIns()));
    EXPECT_FALSE(HubIntent::parse("tutorial", {}));
}

TEST(HubIntent, ChoosesAmongTheGivenTypes) {
    const auto notes = HubIntent::parse("release notes for version 2", typesWithCustom("Release notes"));
    EXPECT_EQ(notes->typeID, "custom");
    EXPECT_EQ(notes->title, "Version 2");

    const auto punctuation = HubIntent::parse("release ?!", typesWithCustom("?!"));
    EXPECT_EQ(punctuation->typeID, "type.demo") << "a name without words never matches";

    const auto folded = HubIntent::parse("a CAFE tour", typesWithCustom("Café"));
    EXPECT_EQ(folded->typeID, "custom");

    // A custom name beats a built-in name, which beats the keyword table.
    std::vector<ProjectType> types = typesWithCustom("Bug report deluxe");
    EXPECT_EQ(HubIntent::parse("bug report deluxe", types)->typeID, "custom");
    EXPECT_EQ(HubIntent::parse("a bug report about login", types)->typeID, "type.bug");
    EXPECT_EQ(HubIntent::parse("a team update tutorial", types)->typeID, "type.update")
        << "name: Team update";

    // Rows whose type is not offered are skipped; without "type.demo" the first type is the fallback.
    std::vector<ProjectType> few = {ProjectType::builtIns()[3], ProjectType::builtIns()[1]};
    EXPECT_EQ(HubIntent::parse("vertical tutorial", few)->typeID, "type.tutorial");
    EXPECT_EQ(HubIntent::parse("anything", few)->typeID, "type.bug");

    ProjectType vertical = ProjectType::builtIns()[0];
    vertical.outputs = {ProjectType::Output::vertical};
    EXPECT_TRUE(HubIntent::parse("anything", {vertical})->vertical) << "the chosen type's orientation";
}

TEST(HubIntent, SplitsWordsKeepingInnerPunctuation) {
    EXPECT_EQ(HubIntent::words("step-by-step guide!"), (QStringList{"step-by-step", "guide"}));
    EXPECT_EQ(HubIntent::words("Don’t use 9:16, OK?"), (QStringList{"don't", "use", "9:16", "ok"}));
    EXPECT_EQ(HubIntent::words("Ｒｅｅｌｓ über"), (QStringList{"reels", "uber"}));
    EXPECT_TRUE(HubIntent::words(" ,.; ").isEmpty());
}

TEST(HubIntent, CleansTitles) {
    const QString seventyFive = QString(75, u'x');
    const struct {
        QString candidate;
        std::optional<QString> title;
    } cases[] = {
        {"the  new   dashboard!", "New dashboard"},
        {"The A an my Our launch", "Launch"},
        {"the team", std::nullopt},
        {"THIS", std::nullopt},
        {"my camera", std::nullopt},
        {"ab", std::nullopt},
        {"...ab...", std::nullopt},
        {"élan vital", "Élan vital"},
        {"iPhone setup", "IPhone setup"},
        {seventyFive, "X" + QString(58, u'x') + u'…'},
        {QString(60, u'y'), "Y" + QString(59, u'y')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HubIntent::cleanTitle(c.candidate), c.title) << c.candidate.toStdString();

    EXPECT_EQ(HubIntent::titleIn("“A demo about Exports”"), "Exports")
        << "surrounding quotes are trimmed first";
    EXPECT_EQ(HubIntent::titleIn(R"(record "Setup guide" for the team)"), "Setup guide");
    EXPECT_EQ(HubIntent::titleIn(R"(record "this" about onboarding)"), std::nullopt)
        << "a refused quoted title does not fall back to the other pattern";
    EXPECT_EQ(HubIntent::titleIn("walkthrough showing billing; then more"), "Billing");
    EXPECT_EQ(HubIntent::titleIn("demo of reports using filters"), "Reports");
}
