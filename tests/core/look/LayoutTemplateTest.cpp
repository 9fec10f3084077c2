#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/look/Look.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(LayoutTemplate, FramesALookAndKeepsTheCameraStyling) {
    Look look;
    look.padding = 0.2;
    look.camera.customCenter = NPoint{0.3, 0.3};
    look.camera.mirror = false;
    look.camera.margin = 0.1;
    look.camera.visible = false;

    const LayoutTemplate* bubble = LayoutTemplate::builtIn("shorts-bubble");
    ASSERT_TRUE(bubble);
    bubble->applyTo(look);
    EXPECT_EQ(look.aspect, AspectRatio::r9x16);
    EXPECT_TRUE(look.camera.visible);
    EXPECT_EQ(look.camera.anchor, CameraStyle::Anchor::topCenter);
    EXPECT_EQ(look.camera.size, 0.3);
    EXPECT_FALSE(look.camera.customCenter) << "the bubble returns to the anchor";
    EXPECT_FALSE(look.camera.mirror);
    EXPECT_EQ(look.camera.margin, 0.1);
    EXPECT_EQ(look.padding, 0.2);

    LayoutTemplate::builtIn("product-demo")->applyTo(look);
    EXPECT_FALSE(look.camera.visible);
    EXPECT_EQ(look.camera.defaultLayout, LayoutSegment::Layout::screenOnly);
    EXPECT_FALSE(LayoutTemplate::builtIn("missing"));
}
