#include "ShotToolTestSupport.h"

#include "VistrelCore/assistant/NiloRawPlan.h"
#include "VistrelCore/shottools/ShotLookTools.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::call;

NiloPlan planOf(std::initializer_list<NiloCall> calls) {
    NiloPlan plan;
    for (const NiloCall& c : calls)
        plan.steps.emplace_back(c.tool, c);
    return plan;
}

TEST(ShotNiloTools, ListsElevenToolsAndFindsThemByExactName) {
    QStringList names;
    for (const ShotNiloToolType& type : ShotNiloTools::all())
        names << type.name;
    EXPECT_EQ(names,
              (QStringList{"blur_private", "blur_text", "add_step", "add_arrow", "add_text", "set_look",
                           "copy_look_from", "set_size", "crop_to_element", "copy_text", "make_slides"}));
    EXPECT_EQ(ShotNiloTools::names().size(), 11);
    EXPECT_NE(ShotNiloTools::type(QStringLiteral("copy_text")), nullptr);
    EXPECT_EQ(ShotNiloTools::type(QStringLiteral("Copy_Text")), nullptr);
    for (const ShotNiloToolType& type : ShotNiloTools::all()) {
        EXPECT_FALSE(type.summary().isEmpty()) << type.name.toStdString();
        for (const NiloParameter& parameter : type.parameters())
            EXPECT_FALSE(parameter.description.isEmpty());
    }
    EXPECT_TRUE(SetShotLookTool::summary().contains(QStringLiteral(", a preset like Vistrel, Midnight")));
}

TEST(ShotNiloTools, ChecksArgumentsBeforeRequiredOnes) {
    testing::LanguageScope english;
    const struct {
        NiloCall call;
        const char* error;
    } cases[] = {
        {call("Copy_Text"), "There's no tool called “Copy_Text”."},
        {call("copy_text", {{"all", true}}), "copy_text has no “all” argument."},
        {call("blur_text"), "blur_text needs “match”."},
        {call("blur_text", {{"match", "Jane"}, {"color", "red"}}), "blur_text has no “color” argument."},
        {call("blur_text", {{"color", "red"}}), "blur_text has no “color” argument."},
        {call("set_look", {{"wallpaper", "Nowhere land"}}), "There's no wallpaper called “Nowhere land”."},
        {call("set_look"), "set_look needs a wallpaper, padding, frame or shadow."},
        {call("make_slides", {{"count", 12}}),
         nullptr}, // refused by the range check; wording is the parameter's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.description().toStdString());
        const auto error = testing::shotMakeError(c.call);
        ASSERT_TRUE(error.has_value());
        if (c.error) {
            EXPECT_EQ(*error, QString::fromUtf8(c.error));
        }
    }
    const NiloCall converted =
        ShotNiloTools::validated(call("make_slides", {{"count", "4"}, {"aspect", "16:9"}}));
    EXPECT_EQ(converted.arguments.at(QStringLiteral("count")), NiloValue(4.0));
}

TEST(ShotNiloTools, TitlesStepsFromTheirArguments) {
    testing::LanguageScope english;
    const struct {
        NiloCall call;
        const char* title;
    } cases[] = {
        {call("blur_private"), "Blur anything private"},
        {call("blur_private", {{"kind", "money"}}), "Blur the money amount"},
        {call("blur_text", {{"match", "Jane Doe"}}), "Blur “Jane Doe”"},
        {call("add_step", {{"target", "the save"}}), "Number the Save button"},
        {call("add_arrow", {{"target", "export"}}), "Point an arrow at Export"},
        {call("add_text", {{"text", "Hi"}}), "Add the label “Hi”"},
        {call("set_look", {{"wallpaper", "None"}}), "Use no background"},
        {call("set_look", {{"padding", 0.25}}), "Use 25% padding"},
        {call("set_look", {{"shadow", 0}, {"frame", "none"}}), "Use no frame and no shadow"},
        {call("set_look", {{"wallpaper", "reactor"}, {"frame", "macBook"}, {"shadow", 0.6}}),
         "Use the Reactor wallpaper, a MacBook frame and a shadow"},
        {call("set_look", {{"frame", "window"}}), "Use a window frame"},
        {call("copy_look_from"), "Match your video's look"},
        {call("copy_look_from", {{"project", "demo"}}), "Match the look of “demo”"},
        {call("set_size", {{"aspect", "auto"}}), "Fit the image to the shot"},
        {call("set_size", {{"aspect", "9:16"}}), "Make it 9:16"},
        {call("crop_to_element", {{"target", "save"}}), "Crop to Save"},
        {call("copy_text"), "Copy all the text"},
        {call("make_slides", {{"count", 4}}), "Make 4 square images from it"},
        {call("make_slides", {{"count", 3}, {"aspect", "16:9"}}), "Make 3 16:9 images from it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShotNiloTools::title(c.call), QString::fromUtf8(c.title))
            << c.call.description().toStdString();
}

TEST(ShotNiloTools, NamesTheServicesAPlanNeedsOnceInOrder) {
    const Shot shot = testing::shotOf();
    ShotNiloContext context(shot);
    const NiloPlan plan =
        planOf({call("blur_private"), call("blur_private"), call("copy_text"), call("nope")});
    EXPECT_EQ(ShotNiloTools::neededServices(plan, context),
              (std::vector<ShotNiloService>{ShotNiloService::privacyScan, ShotNiloService::readText}));
    context.text = std::vector<ShotTextLine>{};
    EXPECT_EQ(ShotNiloTools::neededServices(plan, context),
              std::vector<ShotNiloService>{ShotNiloService::privacyScan});
    EXPECT_TRUE(ShotNiloTools::neededServices(
                    planOf({call("add_text", {{"text", "Hi"}}), call("set_size", {{"aspect", "1:1"}})}),
                    ShotNiloContext(shot))
                    .empty());
}

TEST(ShotNiloTools, ScansForDefaultKindsPlusThoseBlurStepsName) {
    using K = PIIDetector::Kind;
    EXPECT_EQ(ShotNiloTools::privacyKinds(planOf({call("copy_text")})), PIIDetector::defaultKinds());
    EXPECT_EQ(ShotNiloTools::privacyKinds(planOf({call("blur_private")})), PIIDetector::defaultKinds());
    PIIDetector::Kinds withNames = PIIDetector::defaultKinds();
    withNames.insert(K::name);
    EXPECT_EQ(ShotNiloTools::privacyKinds(
                  planOf({call("blur_private", {{"kind", "name"}}), call("blur_private", {{"kind", "Money"}}),
                          call("blur_private", {{"kind", 3}})})),
              withNames);
}

TEST(ShotNiloTools, ValidatesARawPlanAgainstTheShotTools) {
    testing::LanguageScope english;
    NiloRawPlan raw;
    raw.steps = {{QStringLiteral(" Copy_Text "), std::nullopt, std::nullopt},
                 {QStringLiteral("cut_range"), std::nullopt, std::nullopt},
                 {QStringLiteral("make_slides"), QStringLiteral("Slides"),
                  std::vector<NiloRawPlan::Argument>{{QStringLiteral("count"), QStringLiteral("3")}}}};
    const NiloPlan plan =
        ShotNiloTools::validate(raw, QStringLiteral("slides"), NiloPlannerKind::onDeviceModel);
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].title, QStringLiteral("Copy all the text"));
    EXPECT_EQ(plan.steps[1].call.description(), QStringLiteral("make_slides(count: 3)"));
    EXPECT_EQ(plan.notes, QStringList{QStringLiteral("Dropped “cut_range”: Nilo has no such tool.")});
}

} // namespace
} // namespace vistrel
