#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <QJsonDocument>

#include <cmath>

using namespace vistrel;

TEST(NiloValue, Descriptions) {
    const std::vector<std::pair<NiloValue, QString>> cases = {
        {2.0, "2"}, {2.5, "2.5"}, {1e9, "1e+09"}, {1.5e9, "1.5e+09"}, {-15.0, "-15"}, {0.5, "0.5"},
        {true, "yes"}, {false, "no"}, {"Save", "Save"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.description(), text) << text.toStdString();
}

TEST(NiloValue, EqualityAndHashing) {
    EXPECT_EQ(NiloValue(5), NiloValue(5.0));
    EXPECT_NE(NiloValue(5), NiloValue("5"));
    EXPECT_NE(NiloValue(std::nan("")), NiloValue(std::nan("")));
    EXPECT_EQ(qHash(NiloValue(0.0)), qHash(NiloValue(-0.0)));
}

TEST(NiloValue, JsonReadsFlagThenNumberThenText) {
    EXPECT_EQ(NiloValue::fromJson(QJsonValue(1)), NiloValue(1));
    EXPECT_EQ(NiloValue::fromJson(QJsonValue(true)), NiloValue(true));
    EXPECT_EQ(NiloValue::fromJson(QJsonValue(QStringLiteral("1"))), NiloValue("1"));
    EXPECT_FALSE(NiloValue::fromJson(QJsonValue()).has_value());
    EXPECT_FALSE(NiloValue::fromJson(QJsonArray{}).has_value());
    EXPECT_TRUE(NiloValue(5).toJson().isDouble());
    EXPECT_TRUE(NiloValue("5").toJson().isString());
}

TEST(NiloCall, DescriptionSortsArguments) {
    EXPECT_EQ((NiloCall{"add_zoom", {{"target", "Save"}, {"at", 81}}}).description(), "add_zoom(at: 81, target: Save)");
    EXPECT_EQ((NiloCall{"add_zoom", {{"scale", 2}, {"at", 42}}}).description(), "add_zoom(at: 42, scale: 2)");
    EXPECT_EQ((NiloCall{"ring_clicks", {}}).description(), "ring_clicks");
}

TEST(NiloCall, JsonRoundTripAndRequiredKeys) {
    const NiloCall call{"set_speed", {{"speed", 2}, {"start", "0:30"}, {"new", true}}};
    EXPECT_EQ(NiloCall::fromJson(call.toJson()), call);
    EXPECT_EQ(qHash(call), qHash(NiloCall{"set_speed", {{"new", true}, {"start", "0:30"}, {"speed", 2}}}));
    const QJsonObject noArguments{{"tool", "x"}};
    EXPECT_FALSE(NiloCall::fromJson(noArguments).has_value());
    const QJsonObject badValue{{"tool", "x"}, {"arguments", QJsonObject{{"a", QJsonValue()}}}};
    EXPECT_FALSE(NiloCall::fromJson(badValue).has_value());
}

TEST(NiloCall, Reusable) {
    EXPECT_TRUE((NiloCall{"set_shadow", {{"style", "soft"}}}).isReusable());
    EXPECT_FALSE((NiloCall{"add_zoom", {{"target", "Save"}}}).isReusable());
    EXPECT_FALSE((NiloCall{"cut_range", {{"start", 1}, {"end", 3}}}).isReusable());
    EXPECT_FALSE((NiloCall{"no_such_tool", {}}).isReusable());
}

TEST(NiloContext, HasServiceResults) {
    Project project;
    project.sourceDuration = 30;
    project.transcript = Transcript{};
    NiloContext context(project, InputLog{});
    EXPECT_FALSE(context.has(NiloService::transcribe)); // the project's transcript is not copied
    EXPECT_FALSE(context.has(NiloService::privacyScan));
    context.findings = std::vector<PIIFinding>{};
    EXPECT_TRUE(context.has(NiloService::privacyScan));
    EXPECT_FALSE(context.has(NiloService::findOnScreen));
    EXPECT_DOUBLE_EQ(context.timeMap.outputDuration(), 30);
}

TEST(NiloContext, NarrationLevelsComeFromTheMicrophone) {
    MediaFiles media;
    EXPECT_EQ(narrationLevelsFile(media), "screen.mov");
    media.microphone = QStringLiteral("mic.mov");
    EXPECT_EQ(narrationLevelsFile(media), "mic.mov");
    media.microphoneEnhanced = QStringLiteral("mic-enhanced.m4a");
    EXPECT_EQ(narrationLevelsFile(media), "mic-enhanced.m4a");
    media.voiceover = QStringLiteral("voiceover.m4a");
    EXPECT_EQ(narrationLevelsFile(media), "voiceover.m4a");
}

TEST(NiloContext, BrandKitsByNameKey) {
    const std::vector<std::pair<QString, QString>> keys = {
        {"My Brand Kit", "my"}, {"my-brand", "mybrand"}, {"Orbit kit brand", "orbitkit"}};
    for (const auto& [name, key] : keys) EXPECT_EQ(brandNameKey(name), key) << name.toStdString();
    NiloContext context;
    EXPECT_EQ(context.brandKits().size(), 1u); // the built-in kit
    BrandPreset orbit(QStringLiteral("orbit-id"), QStringLiteral("Orbit"));
    BrandPreset blue(QStringLiteral("blue-id"), QStringLiteral("Blue"));
    context.brands = {orbit, blue};
    context.defaultBrandID = QStringLiteral("blue-id");
    EXPECT_EQ(context.defaultBrandKit().name, "Blue");
    EXPECT_EQ(context.brandKit(QStringLiteral("orbit brand kit"))->name, "Orbit");
    EXPECT_EQ(context.brandKit(QStringLiteral("ORBIT-ID"))->name, "Orbit");
    EXPECT_FALSE(context.brandKit(QStringLiteral("Nope")).has_value());
}
