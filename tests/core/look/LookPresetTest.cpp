#include "VistrelCore/look/LookPreset.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonObject validPreset() {
    return QJsonDocument::fromJson(R"({"id": "5A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "name": "Warm", "look": {},
                                       "autoZoom": {"scale": 3}, "isDefault": false, "extra": 1})")
        .object();
}

} // namespace

TEST(LookPreset, StrictReading) {
    const auto preset = LookPreset::fromJson(validPreset());
    ASSERT_TRUE(preset);
    EXPECT_EQ(uuidText(preset->id), "5A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_EQ(preset->name, "Warm");
    EXPECT_EQ(preset->look, Look());
    EXPECT_EQ(preset->autoZoom.scale, 3);
    EXPECT_FALSE(preset->isDefault);

    const struct {
        const char* key;
        QJsonValue value; // undefined removes the key
    } broken[] = {
        {"isDefault", QJsonValue::Undefined}, {"isDefault", 0},           {"id", "not-a-uuid"},
        {"id", QJsonValue::Undefined},        {"name", 5},                {"look", "dark"},
        {"autoZoom", QJsonValue::Null},       {"autoZoom", QJsonValue::Undefined},
    };
    for (const auto& c : broken) {
        QJsonObject object = validPreset();
        if (c.value.isUndefined())
            object.remove(c.key);
        else
            object[c.key] = c.value;
        EXPECT_FALSE(LookPreset::fromJson(object)) << c.key;
    }
    EXPECT_FALSE(LookPreset::fromJson(QJsonArray()));
}

TEST(LookPreset, IdentityAndRoundTrip) {
    AutoZoomConfig zoom;
    zoom.follow = ZoomFollow::snappy;
    const LookPreset a("Studio", Look(), zoom, true);
    const LookPreset b("Studio", Look(), zoom, true);
    EXPECT_NE(a, b) << "fresh ids differ";

    const QJsonObject json = a.toJson();
    EXPECT_EQ(json.keys(), (QStringList{"autoZoom", "id", "isDefault", "look", "name"}));
    EXPECT_EQ(LookPreset::fromJson(json), a);
}
