#include "ShotToolTestSupport.h"

#include "VistrelCore/shottools/ShotElementFinder.h"
#include "VistrelCore/shottools/ShotMarkTools.h"
#include "VistrelCore/shottools/ShotSpace.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::call;
using testing::runShotCall;
using K = PIIDetector::Kind;
using Known = ShotAnnotation::Kind::Known;

ShotNiloContext scanned(const Shot& shot, std::vector<ShotPrivateItem> findings) {
    ShotNiloContext context(shot);
    context.findings = std::move(findings);
    return context;
}

ShotNiloContext read(const Shot& shot, std::vector<ShotTextLine> lines) {
    ShotNiloContext context(shot);
    context.text = std::move(lines);
    return context;
}

TEST(ShotMarkTools, BlurPrivatePadsEachFindingByThreePoints) {
    testing::LanguageScope english;
    const ShotPrivateItem email = testing::itemOf(K::email, "jane@example.com", {0.1, 0.2, 0.05, 0.02});
    ShotNiloWork work(testing::shotOf());
    const auto outcome = runShotCall(call("blur_private"), work, scanned(work.shot, {email}));
    ASSERT_TRUE(outcome.result.has_value()) << outcome.text.toStdString();
    ASSERT_EQ(work.shot.annotations.size(), 1u);
    const ShotAnnotation& mark = work.shot.annotations.front();
    EXPECT_EQ(mark.kind, Known::blur);
    testing::expectNear(mark.rect, {0.097, 0.194, 0.056, 0.032});
    EXPECT_EQ(outcome.result->added, std::vector<QUuid>{mark.id});
    EXPECT_EQ(outcome.text,
              QStringLiteral("Blurs ") + email.maskedText() + QStringLiteral(" · found by privacy scan."));
    EXPECT_FALSE(outcome.text.contains(QStringLiteral("jane@example.com")));

    // Below a quarter scale the pad is 0.75 px.
    ShotNiloWork small(testing::shotOf(2000, 1000, 0.2));
    runShotCall(call("blur_private"), small, scanned(small.shot, {email}));
    testing::expectNear(small.shot.annotations.front().rect,
                        {0.1 - 0.000375, 0.2 - 0.00075, 0.05 + 0.00075, 0.02 + 0.0015});
}

TEST(ShotMarkTools, BlurPrivateSaysWhyNothingWasBlurred) {
    testing::LanguageScope english;
    const ShotPrivateItem email = testing::itemOf(K::email, "jane@example.com", {0.1, 0.2, 0.05, 0.02});
    Shot pixelated = testing::shotOf();
    pixelated.annotations.push_back(ShotAnnotation::mark(Known::pixelate, {0.09, 0.19, 0.07, 0.04}));
    Shot cropped = testing::shotOf();
    cropped.crop = ShotCrop(NRect{0.5, 0.5, 0.5, 0.5});
    const struct {
        Shot shot;
        NiloCall call;
        std::vector<ShotPrivateItem> findings;
        const char* message;
    } cases[] = {
        {pixelated, call("blur_private"), {email}, "It's blurred already."},
        {cropped, call("blur_private"), {email}, "It's blurred already."},
        {testing::shotOf(),
         call("blur_private", {{"kind", "phone"}}),
         {email},
         "No phone number on this shot."},
        {testing::shotOf(), call("blur_private"), {}, "Nothing private spotted on this shot."},
    };
    for (const auto& c : cases) {
        ShotNiloWork work(c.shot);
        const auto outcome = runShotCall(c.call, work, scanned(c.shot, c.findings));
        EXPECT_EQ(outcome.error, NiloToolError::Kind::nothingToDo);
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.message));
        EXPECT_EQ(work.shot, c.shot);
    }
}

TEST(ShotMarkTools, BlurTextBoxesTheWordsThatSpellIt) {
    testing::LanguageScope english;
    const ShotTextLine line = testing::lineOf("Click Save Changes now", {0.1, 0.1, 0.44, 0.04});
    const NRect saveChanges = ShotElementFinder::bounds({line.words[1].rect, line.words[2].rect});
    for (const char* text : {"save changes", "ave chan"}) {
        const auto places = ShotElementFinder::places(QString::fromUtf8(text), {line}, NRect::unit);
        ASSERT_EQ(places.size(), 1u) << text;
        testing::expectNear(places.front(), saveChanges);
    }
    ShotTextLine wordless = line;
    wordless.words.clear();
    EXPECT_EQ(ShotElementFinder::places(QStringLiteral("save changes"), {wordless}, NRect::unit),
              std::vector<NRect>{line.rect});

    // Two lines give two marks, never merged, and a second run finds them blurred already.
    const ShotTextLine again = testing::lineOf("Save changes", {0.12, 0.11, 0.2, 0.04});
    ShotNiloWork work(testing::shotOf());
    const ShotNiloContext context = read(work.shot, {line, again});
    const auto outcome = runShotCall(call("blur_text", {{"match", "save changes"}}), work, context);
    EXPECT_EQ(outcome.text, QStringLiteral("Blurs “save changes” in 2 places."));
    EXPECT_EQ(outcome.result->added.size(), 2u);
    const auto repeat = runShotCall(call("blur_text", {{"match", "save changes"}}), work, context);
    EXPECT_EQ(repeat.text, QStringLiteral("“save changes” isn't on this shot (or it's blurred already)."));
}

TEST(ShotMarkTools, AddStepPutsTheBadgeBesideTheElement) {
    testing::LanguageScope english;
    ShotNiloWork work(testing::shotOf());
    const ShotNiloContext context = read(work.shot, {testing::lineOf("Save", {0.02, 0.3, 0.05, 0.04}),
                                                     testing::lineOf("Export", {0.5, 0.6, 0.06, 0.04})});
    const auto left = runShotCall(call("add_step", {{"target", "save"}}), work, context);
    ASSERT_TRUE(left.result.has_value()) << left.text.toStdString();
    const ShotAnnotation& first = work.shot.annotations.back();
    EXPECT_EQ(first.kind, Known::step);
    EXPECT_NEAR(first.rect.x, 0.07 + 0.028, 1e-9); // no room on the left: the badge goes right
    EXPECT_NEAR(first.rect.y, 0.32, 1e-9);
    EXPECT_EQ(first.text, QStringLiteral("Click “Save”"));
    EXPECT_EQ(left.text, QStringLiteral("Adds step 1 on “Save” · found by on-screen text."));
    runShotCall(call("add_step", {{"target", "export"}, {"text", "Open the menu"}}), work, context);
    EXPECT_NEAR(work.shot.annotations.back().rect.x, 0.472, 1e-9);
    EXPECT_EQ(work.shot.annotations.back().text, QStringLiteral("Open the menu"));
    // A tool made with an empty instruction keeps it empty.
    AddStepTool(NiloArguments{{{QStringLiteral("target"), QStringLiteral("save")},
                               {QStringLiteral("text"), QString()}}})
        .run(work, context);
    EXPECT_EQ(work.shot.annotations.back().text, QString());
    const auto missing = runShotCall(call("add_step", {{"target", "the import"}}), work, context);
    EXPECT_EQ(missing.text, QStringLiteral("“Import” isn't on this shot."));
}

TEST(ShotMarkTools, AddStepContinuesTheLastStepsStyleAndColour) {
    testing::LanguageScope english;
    const RGBAColor blue = RGBAColor::violet();
    for (const auto& [style, label] : {std::pair{ShotAnnotation::StepStyle::letters, "C"},
                                       std::pair{ShotAnnotation::StepStyle::roman, "III"}}) {
        Shot shot = testing::shotOf();
        shot.annotations.push_back(ShotAnnotation::step({0.1, 0.1}, ShotAnnotation::defaultColor(), style));
        shot.annotations.push_back(ShotAnnotation::step({0.2, 0.2}, blue, style));
        ShotNiloWork work(shot);
        const auto outcome = runShotCall(call("add_step", {{"target", "Save"}}), work,
                                         read(shot, {testing::lineOf("Save", {0.5, 0.5, 0.05, 0.04})}));
        EXPECT_EQ(outcome.text, QStringLiteral("Adds step %1 on “Save” · found by on-screen text.")
                                    .arg(QString::fromLatin1(label)));
        EXPECT_EQ(work.shot.annotations.back().stepStyle, style);
        EXPECT_EQ(work.shot.annotations.back().color, blue);
    }
}

TEST(ShotMarkTools, AddArrowPointsFromTheRoomierSide) {
    testing::LanguageScope english;
    ShotNiloWork work(testing::shotOf());
    const auto outcome = runShotCall(call("add_arrow", {{"target", "save"}}), work,
                                     read(work.shot, {testing::lineOf("Save", {0.1, 0.1, 0.2, 0.05})}));
    ASSERT_TRUE(outcome.result.has_value()) << outcome.text.toStdString();
    const ShotAnnotation& arrow = work.shot.annotations.back();
    EXPECT_EQ(arrow.kind, Known::arrow);
    EXPECT_NEAR(arrow.to.x, 0.306, 1e-9);
    EXPECT_NEAR(arrow.to.y, 0.162, 1e-9);
    EXPECT_NEAR(arrow.from.x, 0.386, 1e-9);
    EXPECT_NEAR(arrow.from.y, 0.29, 1e-9);
    EXPECT_EQ(outcome.text, QStringLiteral("Points an arrow at “Save” · found by on-screen text."));
}

TEST(ShotMarkTools, AddTextPlacesLabelsInTheVisibleArea) {
    testing::LanguageScope english;
    Shot shot = testing::shotOf();
    shot.crop = ShotCrop(NRect{0.2, 0.2, 0.6, 0.6});
    const struct {
        const char* position;
        const char* summary;
    } cases[] = {{nullptr, "Adds “Hi” at the top."},
                 {"center", "Adds “Hi” in the middle."},
                 {"bottom", "Adds “Hi” at the bottom."},
                 {"topLeft", "Adds “Hi” top left."},
                 {"bottomRight", "Adds “Hi” bottom right."}};
    for (const auto& c : cases) {
        ShotNiloWork work(shot);
        NiloCall made = call("add_text", {{"text", "Hi"}});
        if (c.position) made.arguments[QStringLiteral("position")] = QString::fromLatin1(c.position);
        const auto outcome = runShotCall(made, work, ShotNiloContext(shot));
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.summary));
        const ShotAnnotation& mark = work.shot.annotations.back();
        EXPECT_EQ(mark.text, QStringLiteral("Hi"));
        testing::expectNear(
            mark.rect, ShotSpace{shot, {2000, 1000}}.textRect(
                           QStringLiteral("Hi"), QString::fromLatin1(c.position ? c.position : "top"), 16));
        EXPECT_TRUE(ShotElementFinder::contains(shot.crop->rect, mark.rect.center()));
    }
    // An empty label (which only a tool made directly can have) is still a mark.
    ShotNiloWork work(shot);
    const auto empty =
        AddTextTool(NiloArguments{{{QStringLiteral("text"), QString()}}}).run(work, ShotNiloContext(shot));
    EXPECT_EQ(empty.status, ShotNiloStepResult::Status::changed());
    EXPECT_EQ(work.shot.annotations.size(), 1u);
}

} // namespace
} // namespace vistrel
