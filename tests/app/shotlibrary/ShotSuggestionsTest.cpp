#include "ShotLibraryFixture.h"

#include "Vistrel/shotlibrary/ShotSuggestions.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const NRect kEmail{0.2, 0.3, 0.4, 0.05};

// Three shots: one shows an e-mail address, one shows nothing private, one has a picture the
// scanner cannot read.
struct SuggestionsFixture : ShotLibraryFixture {
    SuggestionsFixture() {
        unreadable = makeShot({.title = QStringLiteral("Unreadable")});
        plain = makeShot({.title = QStringLiteral("Plain")});
        email = makeShot({.title = QStringLiteral("Inbox"), .markedUp = true});
        listShots();
        suggestions = std::make_unique<ShotSuggestions>(
            *library, temp.filePath(QStringLiteral("support/shot-privacy.json")),
            [this] { return temp.filePath(QStringLiteral("Projects")); },
            [this](const ShotPackage& package) -> std::optional<std::vector<ImageFinding>> {
                ++scans;
                if (package == unreadable) return std::nullopt;
                if (package == email)
                    return std::vector<ImageFinding>{{PIIDetector::Kind::email, QStringLiteral("ana@example.com"), kEmail, 1}};
                return std::vector<ImageFinding>{};
            });
    }
    bool scanned() {
        suggestions->update();
        return waitUntil([&] { return !suggestions->scanning() && suggestions->cache().entries().size() == 2; });
    }
    // The suggestion of that kind on offer, if any.
    std::optional<ShotSuggestions::Suggestion> offered(ShotSuggestions::Kind kind) const {
        for (const ShotSuggestions::Suggestion& suggestion : suggestions->suggestions())
            if (suggestion.kind == kind) return suggestion;
        return std::nullopt;
    }
    ShotPackage unreadable{QString()};
    ShotPackage plain{QString()};
    ShotPackage email{QString()};
    std::unique_ptr<ShotSuggestions> suggestions;
    int scans = 0;
};

TEST(ShotSuggestionsTest, AShotWithAnEmailIsBlurredAndUndoneExactly) {
    SuggestionsFixture fixture;
    ASSERT_TRUE(fixture.scanned());
    ShotSuggestions& suggestions = *fixture.suggestions;
    ASSERT_TRUE(fixture.offered(ShotSuggestions::Kind::privacy));
    const ShotSuggestions::Suggestion offered = *fixture.offered(ShotSuggestions::Kind::privacy);
    EXPECT_EQ(offered.shots, std::vector<ShotPackage>{fixture.email});
    EXPECT_EQ(offered.detail, QStringLiteral("It shows email addresses. Blur it before sharing."));
    // Only the masked text is kept, in memory and on disk.
    const auto record = suggestions.cache().entries().value(ShotStore::read(fixture.email).id);
    ASSERT_EQ(record.items.size(), 1u);
    EXPECT_NE(record.items.front().text, QStringLiteral("ana@example.com"));
    QFile file(fixture.temp.filePath(QStringLiteral("support/shot-privacy.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("ana@example.com"));

    const Shot before = ShotStore::read(fixture.email);
    suggestions.apply(offered);
    const Shot blurred = ShotStore::read(fixture.email);
    ASSERT_EQ(blurred.annotations.size(), before.annotations.size() + 1);
    const ShotAnnotation& mark = blurred.annotations.back();
    EXPECT_TRUE(mark.kind.isRedaction());
    const double dx = 3.0 / blurred.capture.pixelWidth;
    EXPECT_NEAR(mark.rect.x, kEmail.x - dx, 1e-9);
    EXPECT_NEAR(mark.rect.width, kEmail.width + 2 * dx, 1e-9);
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Blurred what's private in 1 shot.")));
    EXPECT_TRUE(suggestions.canUndo());
    fixture.listShots();
    suggestions.update();
    EXPECT_FALSE(fixture.offered(ShotSuggestions::Kind::privacy)); // covered now, without a new scan

    suggestions.undo();
    EXPECT_EQ(ShotStore::read(fixture.email), before);
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Undone.")));
    EXPECT_FALSE(suggestions.canUndo());
    fixture.listShots();
    suggestions.update();
    EXPECT_TRUE(fixture.offered(ShotSuggestions::Kind::privacy));
}

// A save that fails while undoing is said, and the shot can be tried again.
TEST(ShotSuggestionsTest, UndoSaysWhatCouldNotBeRestored) {
    SuggestionsFixture fixture;
    ASSERT_TRUE(fixture.scanned());
    ShotSuggestions& suggestions = *fixture.suggestions;
    const Shot before = ShotStore::read(fixture.email);
    suggestions.apply(*fixture.offered(ShotSuggestions::Kind::privacy));
    bool failing = true;
    suggestions.setSaver([&failing](const Shot& shot, const ShotPackage& package) {
        if (failing) throw ShotFileError::writeFailed(QStringLiteral("disk full"));
        ShotStore::save(shot, package);
    });
    suggestions.undo();
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Nothing was undone. 1 couldn't be restored.")));
    EXPECT_TRUE(suggestions.canUndo());
    EXPECT_NE(ShotStore::read(fixture.email), before);
    failing = false;
    suggestions.undo();
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Undone.")));
    EXPECT_EQ(ShotStore::read(fixture.email), before);
}

TEST(ShotSuggestionsTest, UndoLeavesAShotChangedSinceAlone) {
    SuggestionsFixture fixture;
    ASSERT_TRUE(fixture.scanned());
    ShotSuggestions& suggestions = *fixture.suggestions;
    suggestions.apply(*fixture.offered(ShotSuggestions::Kind::privacy));
    ShotStore::rename(fixture.email, QStringLiteral("Renamed since"));
    suggestions.undo();
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Undone, except 1 shot changed since.")));
    EXPECT_EQ(ShotStore::read(fixture.email).title, QStringLiteral("Renamed since"));
}

// Selecting shots hands them to the carousel: one click gives them one square look on a
// backdrop, and undo puts each back as it was.
TEST(ShotSuggestionsTest, SelectedShotsBecomeMatchingSquareSlidesAndComeBack) {
    SuggestionsFixture fixture;
    ShotSuggestions& suggestions = *fixture.suggestions;
    suggestions.update();
    // Nothing selected: the latest day's shots, newest first.
    ASSERT_TRUE(fixture.offered(ShotSuggestions::Kind::carousel));
    EXPECT_EQ(fixture.offered(ShotSuggestions::Kind::carousel)->detail,
              QStringLiteral("Turn the 3 latest shots into matching 1:1 slides."));

    fixture.library->toggleSelecting();
    fixture.library->toggleSelection(fixture.plain.url);
    suggestions.update();
    EXPECT_EQ(fixture.offered(ShotSuggestions::Kind::carousel)->shots.size(), 3u) << "one selected shot is no selection";
    fixture.library->toggleSelection(fixture.unreadable.url);
    suggestions.update();
    const std::optional<ShotSuggestions::Suggestion> carousel = fixture.offered(ShotSuggestions::Kind::carousel);
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->title, QStringLiteral("Make a carousel"));
    EXPECT_EQ(carousel->detail, QStringLiteral("Turn the 2 selected shots into matching 1:1 slides."));
    EXPECT_EQ(carousel->shots, (std::vector<ShotPackage>{fixture.plain, fixture.unreadable}));

    const Shot plainBefore = ShotStore::read(fixture.plain);
    const Shot emailBefore = ShotStore::read(fixture.email);
    suggestions.apply(*carousel);
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Made a matching 1:1 carousel of 2 shots.")));
    for (const ShotPackage& package : carousel->shots) {
        const std::optional<ShotLook> look = ShotStore::read(package).look;
        ASSERT_TRUE(look);
        EXPECT_EQ(*look, [] {
            ShotLook square = ShotSuggestions::carouselLook();
            square.size = ShotSize::r1x1;
            return square;
        }());
        EXPECT_TRUE(look->background.wallpaperID().has_value());
    }
    EXPECT_EQ(ShotStore::read(fixture.email), emailBefore) << "a shot not selected is left alone";
    // Matching square slides on a backdrop need no carousel any more.
    fixture.listShots();
    suggestions.update();
    EXPECT_FALSE(fixture.offered(ShotSuggestions::Kind::carousel));

    ASSERT_TRUE(suggestions.canUndo());
    suggestions.undo();
    EXPECT_EQ(ShotStore::read(fixture.plain), plainBefore);
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Undone.")));
}

// An unreadable picture is no proof of a clean one: nothing is recorded, and it is not read
// again and again in one run.
TEST(ShotSuggestionsTest, AnUnreadablePictureIsNotRecordedAsClean) {
    SuggestionsFixture fixture;
    ASSERT_TRUE(fixture.scanned());
    EXPECT_FALSE(fixture.suggestions->cache().entries().contains(ShotStore::read(fixture.unreadable).id));
    EXPECT_EQ(fixture.scans, 3);
    fixture.suggestions->update();
    waitUntil([&] { return !fixture.suggestions->scanning(); });
    EXPECT_EQ(fixture.scans, 3);
    // The cache read back at the next launch holds the same records.
    ShotPrivacyCache again(fixture.temp.filePath(QStringLiteral("support/shot-privacy.json")));
    EXPECT_EQ(again.entries(), fixture.suggestions->cache().entries());
}

// Shots with numbered steps offer a guide once a project can take it: the steps of the oldest
// shot come first, the project is chosen from the newest first, and the message counts steps and
// shots in words of their own. Adding to a guide hides the undo of an earlier blur.
TEST(ShotSuggestionsTest, MarkedUpShotsWithStepsBuildAGuideInTheChosenProject) {
    SuggestionsFixture fixture;
    const auto addSteps = [](const ShotPackage& package, int count) {
        Shot shot = ShotStore::read(package);
        for (int i = 0; i < count; ++i)
            shot.annotations.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::step, NRect{0.1 * i, 0.1, 0.05, 0.05}));
        ShotStore::save(shot, package);
    };
    addSteps(fixture.plain, 2);
    fixture.listShots();
    ASSERT_TRUE(fixture.scanned());
    ShotSuggestions& suggestions = *fixture.suggestions;
    EXPECT_FALSE(fixture.offered(ShotSuggestions::Kind::guide)) << "no project can take the steps";

    fixture.makeProject({.name = QStringLiteral("Older")});
    const QString demo = fixture.makeProject({.name = QStringLiteral("Demo")});
    suggestions.update();
    // The library is listed off the main thread: the offer may come with the first project found.
    ASSERT_TRUE(waitUntil(
        [&] { return fixture.offered(ShotSuggestions::Kind::guide) && suggestions.projects().size() == 2; }));
    EXPECT_EQ(suggestions.projects().front().name, QStringLiteral("Demo")) << "the newest first";
    ShotSuggestions::Suggestion guide = *fixture.offered(ShotSuggestions::Kind::guide);
    EXPECT_EQ(guide.title, QStringLiteral("Build a guide"));
    EXPECT_EQ(guide.detail, QStringLiteral("The marked-up shot has numbered steps; make it a guide."));
    EXPECT_EQ(guide.shots, std::vector<ShotPackage>{fixture.plain});
    // The cards come in their fixed order.
    std::vector<ShotSuggestions::Kind> kinds;
    for (const auto& suggestion : suggestions.suggestions()) kinds.push_back(suggestion.kind);
    EXPECT_EQ(kinds, (std::vector<ShotSuggestions::Kind>{ShotSuggestions::Kind::carousel, ShotSuggestions::Kind::guide,
                                                         ShotSuggestions::Kind::privacy}));

    addSteps(fixture.email, 1);
    fixture.listShots();
    suggestions.update();
    guide = *fixture.offered(ShotSuggestions::Kind::guide);
    EXPECT_EQ(guide.detail, QStringLiteral("The 2 marked-up shots have numbered steps; make them a guide."));
    EXPECT_EQ(guide.shots, (std::vector<ShotPackage>{fixture.plain, fixture.email})) << "the oldest first";

    suggestions.apply(*fixture.offered(ShotSuggestions::Kind::privacy));
    EXPECT_TRUE(suggestions.canUndo());
    suggestions.addToGuide(guide.shots, suggestions.projects().front());
    ASSERT_TRUE(waitUntil([&] { return suggestions.message() && suggestions.message()->startsWith(QStringLiteral("Added")); }));
    EXPECT_EQ(suggestions.message(), std::optional(QStringLiteral("Added 3 steps from 2 shots to the guide of “Demo”.")));
    EXPECT_FALSE(suggestions.canUndo()) << "the blur can no longer be undone from the strip";
    const Project project = ProjectPackage(demo).load();
    ASSERT_TRUE(project.guide);
    EXPECT_EQ(project.guide->steps.size(), 3u);

    // A project that is gone says so.
    suggestions.addToGuide({fixture.plain}, GuideProject{fixture.temp.filePath(QStringLiteral("Projects/Gone.vistrel")),
                                                         QStringLiteral("Gone"), {}});
    ASSERT_TRUE(waitUntil([&] { return suggestions.message()->startsWith(QStringLiteral("Couldn't build the guide: ")); }));
}

} // namespace
} // namespace vistrel
