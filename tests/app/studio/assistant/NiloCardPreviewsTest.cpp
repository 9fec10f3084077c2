#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloCardPreviews.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Card = NiloCardPreviews::NewCard;
using Type = CardSpan::Kind::Type;

VideoCards cards(bool title, bool chapters, bool end, double titleSeconds = 3, const QString& titleText = {}) {
    VideoCards c = VideoCards::defaults();
    c.title.enabled = title;
    c.title.duration = titleSeconds;
    c.title.text = titleText;
    c.chapters.enabled = chapters;
    c.end.enabled = end;
    return c;
}

NiloProposal proposing(const Project& live, std::optional<VideoCards> proposed) {
    NiloProposal proposal{live};
    proposal.project.cards = std::move(proposed);
    return proposal;
}

TEST(NiloCardPreviewsTest, OnlyTitleAndEndCardsThatGoFromOffToOnAreNew) {
    Project live;
    const double endSeconds = VideoCards::defaults().end.duration;
    struct Case {
        const char* what;
        std::optional<VideoCards> current;
        std::optional<VideoCards> proposed;
        std::vector<Card> expected;
    };
    const std::vector<Case> cases{
        {"both on a project without cards", std::nullopt, cards(true, false, true),
         {{"title", Type::title, 3}, {"end", Type::end, endSeconds}}},
        {"no cards record proposed", std::nullopt, std::nullopt, {}},
        {"a title already on, only its text and length changed", cards(true, false, false),
         cards(true, false, false, 6, QStringLiteral("New")), {}},
        {"chapter cards only", std::nullopt, cards(false, true, false), {}},
        {"a card switched off", cards(true, false, true), cards(false, false, false), {}},
        {"the end card added beside a title already on", cards(true, false, false), cards(true, false, true),
         {{"end", Type::end, endSeconds}}},
    };
    for (const Case& c : cases) {
        live.cards = c.current;
        EXPECT_EQ(NiloCardPreviews::newCards(proposing(live, c.proposed), live), c.expected) << c.what;
    }
    EXPECT_TRUE(NiloCardPreviews::newCards(std::nullopt, live).empty());
}

TEST(NiloCardPreviewsTest, TheCaptionRoundsTheAddedSecondsHalvesAwayFromZero) {
    EXPECT_EQ(NiloCardPreviews::caption({"title", Type::title, 2.5}), "New title card · adds 3 s before the video");
    EXPECT_EQ(NiloCardPreviews::caption({"title", Type::title, 3.4}), "New title card · adds 3 s before the video");
    EXPECT_EQ(NiloCardPreviews::caption({"end", Type::end, 4.0}), "New end card · adds 4 s after the video");
    EXPECT_EQ(NiloCardPreviews::caption({"end", Type::end, std::nan("")}), "New end card · adds 0 s after the video");
}

class NiloCardPreviewsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        view = std::make_unique<NiloCardPreviews>(*model);
    }
    void propose(std::optional<VideoCards> proposed) {
        model->session().setNiloProposal(proposing(model->document().project(), std::move(proposed)));
    }
    QWidget* tile(const char* key) { return view->findChild<QWidget*>(QStringLiteral("studio.stage.newCard.") + key); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<NiloCardPreviews> view;
};

TEST_F(NiloCardPreviewsViewTest, TilesShowPlaceholdersUntilTheCardsAreDrawnAndGoWithTheProposal) {
    EXPECT_TRUE(view->isHidden()) << "nothing without a proposal";
    propose(cards(true, false, true, 2.5));
    ASSERT_TRUE(tile("title"));
    ASSERT_TRUE(tile("end"));
    EXPECT_LT(tile("title")->y(), tile("end")->y()) << "the title tile above the end tile";
    EXPECT_EQ(tile("title")->accessibleName(), "New title card · adds 3 s before the video");
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the video below";
    EXPECT_TRUE(view->images().isEmpty()) << "placeholders first";
    ASSERT_TRUE(pumpUntil([this] { return !view->rendering(); }));
    EXPECT_EQ(view->images().size(), 2);
    EXPECT_FALSE(view->images().value(QStringLiteral("title")).isNull());

    // The same cards proposed again keep their pictures; a change draws them anew.
    propose(cards(true, false, true, 2.5));
    EXPECT_FALSE(view->rendering());
    propose(cards(true, false, true, 5));
    EXPECT_TRUE(view->rendering());
    EXPECT_EQ(view->images().size(), 2) << "the old pictures show until the new ones arrive";
    ASSERT_TRUE(pumpUntil([this] { return !view->rendering(); }));

    model->session().setNiloProposal(std::nullopt);
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(view->images().isEmpty()) << "the pictures go with the proposal";
}

TEST_F(NiloCardPreviewsViewTest, ARunReplacedByANewerOneStoresNothing) {
    propose(cards(true, false, false, 2));
    propose(cards(true, false, false, 7)); // replaces the first run before it stored anything
    ASSERT_TRUE(pumpUntil([this] { return !view->rendering(); }));
    EXPECT_EQ(view->images().size(), 1);
    EXPECT_EQ(tile("title")->accessibleName(), "New title card · adds 7 s before the video");
}

TEST_F(NiloCardPreviewsViewTest, ScreenshotsInTheLooks) {
    propose(cards(true, false, true));
    ASSERT_TRUE(pumpUntil([this] { return !view->rendering(); }));
    for (const auto& [name, theme] : StudioScreens::looks())
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(view.get(), theme), QStringLiteral("nilo-card-previews-") + name));

    // A vertical card fits inside the tile's frame, the tile showing at its sides.
    NiloProposal vertical = proposing(model->document().project(), cards(true, false, false));
    vertical.project.addVersion(AspectRatio::r9x16, Project::VersionSelection::selectNew);
    model->session().setNiloProposal(vertical);
    ASSERT_TRUE(pumpUntil([this] { return !view->rendering(); }));
    const QImage card = view->images().value(QStringLiteral("title"));
    ASSERT_FALSE(card.isNull());
    EXPECT_LT(card.width(), card.height());
    const auto [name, theme] = StudioScreens::looks().front();
    EXPECT_TRUE(StudioScreens::save(StudioScreens::render(view.get(), theme), QStringLiteral("nilo-card-previews-vertical-") + name));
}

} // namespace
} // namespace vistrel
