#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

Project withCamera(double size) {
    Project project = fixtureProject();
    project.media.camera = QStringLiteral("camera.mov");
    project.updateLook([&](Look& look) { look.camera.size = size; });
    return project;
}

} // namespace

TEST(CameraTools, ArgumentsAndTitles) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("move_camera", {{"anchor", "topLeft"}}), "Move the camera to the top left"},
        {call("resize_camera", {{"size", 0.22}}), "Set the camera to 22% of the frame"},
        {call("resize_camera", {{"size", 0.3}, {"factor", 2}}), "Make the camera bigger"},
        {call("resize_camera", {{"factor", 0.5}}), "Make the camera smaller"},
        {call("camera_shape", {{"shape", "circle"}}), "Make the camera circle"},
        {call("camera_shape", {{"shape", "roundedRect"}}), "Make the camera rounded"},
        {call("camera_shape", {{"shape", "16:9"}}), "Make the camera 16:9"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("move_camera"), "move_camera needs “anchor”."},
        {call("move_camera", {{"anchor", "top"}}),
         "“anchor” of move_camera must be one of topLeft, topCenter, topRight, middleLeft, center, middleRight, bottomLeft, "
         "bottomCenter, bottomRight (got “top”)."},
        {call("resize_camera"), "resize_camera needs a size or a factor."},
        {call("resize_camera", {{"size", 0.7}}), "“size” of resize_camera must be from 0.08 to 0.6 (got “0.7”)."},
        {call("resize_camera", {{"factor", 5}}), "“factor” of resize_camera must be from 0.25 to 4 (got “5”)."},
        {call("camera_shape", {{"shape", "star"}}),
         "“shape” of camera_shape must be one of circle, roundedRect, square, 16:9, 3:2, 2:3, 9:16 (got “star”)."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
}

TEST(CameraTools, Runs) {
    LanguageScope english;
    const NiloContext context(fixtureProject(), InputLog{});
    Project noCamera = fixtureProject();
    for (const NiloCall& input : {call("move_camera", {{"anchor", "topLeft"}}), call("resize_camera", {{"factor", 2}}),
                                  call("camera_shape", {{"shape", "square"}})}) {
        const Outcome outcome = runCall(input, noCamera, context);
        EXPECT_EQ(outcome.error, NiloToolError::Kind::unavailable);
        EXPECT_EQ(outcome.text, "This recording has no camera.");
    }
    struct Case {
        double size;
        NiloCall call;
        QString text;
        double sizeAfter;
    };
    const std::vector<Case> cases = {
        {0.22, call("resize_camera", {{"factor", 1.3}}), "Makes the camera bigger: 22% → 29% of the frame.", 0.286},
        {0.5, call("resize_camera", {{"factor", 4}}), "Makes the camera bigger: 50% → 60% of the frame.", 0.6},
        {0.6, call("resize_camera", {{"size", 0.6}}), "The camera can't get any bigger.", 0.6},
        {0.08, call("resize_camera", {{"factor", 0.5}}), "The camera can't get any smaller.", 0.08},
        {0.22, call("resize_camera", {{"size", 0.3}, {"factor", 2}}), "Makes the camera bigger: 22% → 30% of the frame.", 0.3},
        {0.2205, call("resize_camera", {{"size", 0.22}}), "The camera can't get any bigger.", 0.2205},
        {0.3, call("resize_camera", {{"size", 0.1}}), "Makes the camera smaller: 30% → 10% of the frame.", 0.1},
    };
    for (const Case& c : cases) {
        Project project = withCamera(c.size);
        EXPECT_EQ(runCall(c.call, project, context).text, c.text) << c.call.description().toStdString();
        EXPECT_NEAR(project.look().camera.size, c.sizeAfter, 1e-9);
    }

    Project project = withCamera(0.22);
    project.updateLook([](Look& look) { look.camera.customCenter = NPoint{0.3, 0.3}; });
    EXPECT_EQ(runCall(call("move_camera", {{"anchor", "bottomRight"}}), project, context).text,
              "Moves the camera to the bottom right.");
    EXPECT_FALSE(project.look().camera.customCenter);
    EXPECT_EQ(runCall(call("move_camera", {{"anchor", "bottomRight"}}), project, context).text,
              "The camera is already at the bottom right.");
    EXPECT_EQ(runCall(call("camera_shape", {{"shape", "16:9"}}), project, context).text, "Make the camera 16:9.");
    EXPECT_EQ(project.currentVersion().camera.shape, CameraStyle::Shape::r16x9);
    EXPECT_EQ(runCall(call("camera_shape", {{"shape", "16:9"}}), project, context).text, "The camera is already that shape.");
}
