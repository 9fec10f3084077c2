// Privacy blur jobs: repeats skipped when findings become blurs, the count reported, and blurs
// that follow a moving face and a moving badge through a real video.

#include "EditorFixture.h"
#include "JobMedia.h"

#include "Vistrel/editor/jobs/BlurTrackingJob.h"

#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFps = 15;
constexpr double kSeconds = 2;
constexpr int kFaceSize = 56;

// The left edge of the face at `t` seconds: it crosses the frame from 40 to 200 pixels.
double faceX(double t) {
    return 40 + 80 * t;
}

// A light backdrop with faint stripes and a face-like pattern (a round face with eyes, brows and
// a mouth) whose left edge is at faceX(t).
QImage frameAt(double t) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xEE, 0xF2));
    QPainter p(&image);
    for (int x = 0; x < kWidth; x += 32)
        p.fillRect(x, 0, 3, kHeight, QColor(0xD6, 0xD6, 0xDE));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(faceX(t), 90, kFaceSize, kFaceSize);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xAC, 0x8A));
    p.drawEllipse(face);
    p.setBrush(QColor(0x30, 0x20, 0x18));
    p.drawEllipse(QRectF(face.x() + 14, face.y() + 18, 8, 8));
    p.drawEllipse(QRectF(face.x() + 34, face.y() + 18, 8, 8));
    p.fillRect(QRectF(face.x() + 12, face.y() + 12, 12, 3), QColor(0x50, 0x30, 0x20));
    p.fillRect(QRectF(face.x() + 32, face.y() + 12, 12, 3), QColor(0x50, 0x30, 0x20));
    p.fillRect(QRectF(face.x() + 18, face.y() + 38, 20, 5), QColor(0xA0, 0x30, 0x30));
    return image;
}

NRect faceRect(double t) {
    return NRect{faceX(t) / kWidth, 90.0 / kHeight, double(kFaceSize) / kWidth, double(kFaceSize) / kHeight};
}

struct MovingFaceFixture : EditorFixture {
    MovingFaceFixture() {
        const ProjectPackage package(folder);
        JobMedia::writeVideo(package.fileURL(project.media.screen), kWidth, kHeight, kFps,
                             int(kSeconds * kFps), [](int i) { return frameAt(double(i) / kFps); });
        project.sourceDuration = kSeconds;
        project.timeline.masks.clear();
        package.save(project);
    }
};

PrivacyMask maskAt(double x, double y, TimeRange range,
                   std::optional<QString> label = QStringLiteral("Email address")) {
    return PrivacyMask(range, NRect{x, y, 0.1, 0.1}, PrivacyMask::Style::blur, std::move(label));
}

TEST(EditorBlurJobs, RepeatedFindingsAreSkipped) {
    struct Case {
        PrivacyMask added;
        bool repeat;
    };
    const PrivacyMask existing = maskAt(0.2, 0.2, TimeRange(0, 5));
    const std::vector<Case> cases = {
        {maskAt(0.219, 0.2, TimeRange(1, 2)), true},
        {maskAt(0.221, 0.2, TimeRange(1, 2)), false},
        {maskAt(0.2, 0.2, TimeRange(5, 6)), false},                 // touches in time, does not overlap
        {maskAt(0.2, 0.2, TimeRange(1, 2), "Phone number"), false}, // another kind of data
        {maskAt(0.2, 0.2, TimeRange(1, 2), std::nullopt), false},
    };
    for (const Case& c : cases) {
        Project project;
        project.timeline.masks = {existing};
        BlurEditing::addSensitiveMasks(project, {c.added});
        EXPECT_EQ(project.timeline.masks.size(), c.repeat ? 1u : 2u) << c.added.rect.x;
    }
    Project project; // repeats among the new masks themselves
    BlurEditing::addSensitiveMasks(project,
                                   {maskAt(0.5, 0.5, TimeRange(0, 1)), maskAt(0.51, 0.5, TimeRange(0, 1))});
    EXPECT_EQ(project.timeline.masks.size(), 1u);
}

TEST(EditorBlurJobs, FindingsBecomeBlursAndTheCountIncludesRepeats) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const auto finding = [](double x) {
        return PIIFinding(PIIDetector::Kind::email, "a@b.c", TimeRange(1, 2),
                          {MaskKeyframe{1, NRect{x, 0.1, 0.1, 0.05}}});
    };
    model->blurs().blurSensitiveInfo({finding(0.1)});
    const std::size_t before = model->document().project().timeline.masks.size();
    model->blurs().blurSensitiveInfo({finding(0.1), finding(0.4), finding(0.6), finding(0.8)});
    EXPECT_EQ(model->document().project().timeline.masks.size(), before + 3);
    EXPECT_EQ(model->session().message().value_or(""),
              "4 items blurred. They're on the Overlays track \u2014 select one to adjust it.");
    EXPECT_EQ(model->document().lastUndoName(), "Blur sensitive info");
    EXPECT_FALSE(model->jobs().busy().has_value()) << "no faces: no job";
}

TEST(EditorBlurJobs, AFaceBlurFollowsTheMovingFace) {
    MovingFaceFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const PIIFinding face(PIIDetector::Kind::face, "Face", TimeRange(0, kSeconds),
                          {MaskKeyframe{0, faceRect(0)}});
    model->blurs().blurSensitiveInfo({face});
    EXPECT_EQ(model->jobs().busy().value_or(""), "Following faces\u2026");
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 30000));
    EXPECT_EQ(model->session().message().value_or(""), "The face blurs now follow the faces.");
    ASSERT_EQ(model->document().project().timeline.masks.size(), 1u);
    const PrivacyMask& mask = model->document().project().timeline.masks[0];
    ASSERT_TRUE(mask.track.has_value());
    ASSERT_GE(mask.track->size(), 20u) << "15 positions a second";
    for (const MaskKeyframe& key : *mask.track) {
        const double expected = (faceX(key.t) + kFaceSize / 2.0) / kWidth;
        EXPECT_NEAR(key.rect.center().x, expected, 4.0 / kWidth) << "at " << key.t;
        EXPECT_NEAR(key.rect.center().y, (90 + kFaceSize / 2.0) / kHeight, 4.0 / kHeight);
    }
    EXPECT_GT(mask.track->back().t, 1.8);
    EXPECT_EQ(model->document().lastUndoName(), "Track blur");
}

TEST(EditorBlurJobs, FollowingOneBlurReportsItsPositions) {
    MovingFaceFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    BlurTrackingJob::start(*model, QUuid::createUuid()); // no such blur: nothing
    EXPECT_FALSE(model->jobs().busy().has_value());

    const PrivacyMask mask(TimeRange(0, 1), faceRect(0), PrivacyMask::Style::blur);
    model->document().edit("Add blur", [&](Project& p) { p.timeline.masks.push_back(mask); });
    BlurTrackingJob::start(*model, mask.id);
    EXPECT_EQ(model->jobs().busy().value_or(""), "Following the blurred area\u2026");
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 30000));
    const std::optional<std::vector<MaskKeyframe>>& track = model->document().project().timeline.masks[0].track;
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(model->session().message().value_or(""),
              QString("The blur now follows the content (%1 positions).").arg(track->size()));
    EXPECT_NEAR(track->back().rect.x, faceRect(track->back().t).x, 4.0 / kWidth);

    model->blurs().stopFollowing(mask.id);
    EXPECT_FALSE(model->document().project().timeline.masks[0].track.has_value());
    EXPECT_EQ(model->document().lastUndoName(), "Stop following");
}

} // namespace
} // namespace vistrel
