#include "tests/app/studio/StudioFixture.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/assistant/ReducedMotion.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/art/StudioReactorDot.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/assistant/NiloCardPreviews.h"
#include "Vistrel/studio/assistant/NiloTab.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
#include "Vistrel/studio/props/PropBar.h"
#include "Vistrel/studio/props/PropInspector.h"
#include "Vistrel/studio/props/PropTile.h"
#include "Vistrel/studio/props/PropsTab.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/story/StoryTab.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QByteArray withoutSaveTime(QByteArray json) {
    static const QRegularExpression stamp(QStringLiteral(R"("modifiedAt": "[^"]*")"));
    return QString::fromUtf8(json).remove(stamp).toUtf8();
}

// The Studio window on a copy of the sample, driven as a user would: typing, Return, clicks.
class NiloStudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    NiloAssistant& assistant() { return window->studio().assistant(); }
    // The shown button of that name (replaced rows may linger hidden until deleted).
    VButton* button(const char* name) {
        for (VButton* candidate : window->findChildren<VButton*>(QLatin1String(name)))
            if (candidate->isVisible()) return candidate;
        return nullptr;
    }
    QString projectFile() const { return fixture.package + QStringLiteral("/project.json"); }

    void ask(const QString& request) {
        QLineEdit* field = window->topBar()->askBox()->field();
        field->setFocus();
        QTest::keyClicks(field, request);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(pumpUntil([&] { return !assistant().working(); })) << request.toStdString();
        QCoreApplication::processEvents(); // new rows show once the event loop has run
    }

    // Both themes the screenshots are taken in.
    static std::vector<std::pair<const char*, ResolvedTheme>> themes() {
        std::optional<ResolvedTheme> dark;
        std::optional<ResolvedTheme> light;
        for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
            if (theme.highContrast) continue;
            if (theme.isDark() && !dark && theme.theme() == AppTheme::midnight) dark = theme;
            if (!theme.isDark() && !light) light = theme;
        }
        return {{"dark", *dark}, {"light", *light}};
    }
    void screenshot(const QString& name) {
        QTest::qWait(300); // the preview paints its first frame
        for (const auto& [theme, resolved] : themes()) {
            ThemeContext::fix(window, resolved);
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/nilo-%2-%3.png").arg(studioScreenshotFolder(), name, QLatin1String(theme));
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }

    ReducedMotion reducedMotion;
    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(NiloStudioTest, AskingInTheTopBarShowsAProposalThatAppliesAndUndoesExactly) {
    ASSERT_TRUE(model().sync().save(true));
    const QByteArray original = fileBytes(projectFile());
    ask(QStringLiteral("cut the pauses and make it vertical"));
    EXPECT_EQ(window->studio().tab(), StudioTab::nilo);
    ASSERT_TRUE(assistant().pending());
    ASSERT_TRUE(model().session().niloProposal());
    EXPECT_EQ(window->topBar()->askBox()->field()->text(), QString()) << "the box empties on Return";
    QCoreApplication::processEvents();
    screenshot(QStringLiteral("proposal"));

    VButton* apply = button("studio.nilo.apply");
    ASSERT_TRUE(apply && apply->isVisible());
    QTest::mouseClick(apply, Qt::LeftButton, {}, apply->faceRect().center().toPoint());
    EXPECT_EQ(model().document().project().look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(model().document().lastUndoName(), "Nilo: cut the pauses and make it vertical");
    QCoreApplication::processEvents();
    screenshot(QStringLiteral("applied"));

    VButton* undo = button("studio.nilo.undo");
    ASSERT_TRUE(undo && undo->isVisible());
    QTest::mouseClick(undo, Qt::LeftButton, {}, undo->faceRect().center().toPoint());
    ASSERT_TRUE(model().sync().save(true));
    // Every save stamps the time it was made; all else is as before.
    EXPECT_EQ(withoutSaveTime(fileBytes(projectFile())), withoutSaveTime(original));
}

TEST_F(NiloStudioTest, APlanFromTheModelSaysWhichModelPlannedIt) {
    auto planner = std::make_shared<FakeLanguageModel>();
    planner->name = QStringLiteral("llama3.2");
    planner->reply = {LanguageModel::Reply::Kind::answer,
                      R"({"steps": [{"tool": "remove_pauses", "title": "Cut the pauses"}]})"};
    assistant().setLanguageModel(planner);
    ask(QStringLiteral("cut the pauses and dance"));
    ASSERT_EQ(planner->requests.size(), 1u);
    const auto badges = window->findChildren<VLabel*>(QStringLiteral("studio.nilo.planner"));
    ASSERT_FALSE(badges.isEmpty());
    EXPECT_EQ(badges.back()->text(), "Planned by llama3.2 on this computer");
    screenshot(QStringLiteral("model-plan"));
}

TEST_F(NiloStudioTest, AdjustPutsTheRequestIntoTheTabsBoxAndCancelLeavesTheProjectAlone) {
    const Project before = model().document().project();
    ask(QStringLiteral("make it vertical"));
    VButton* adjust = button("studio.nilo.adjust");
    ASSERT_TRUE(adjust);
    QTest::mouseClick(adjust, Qt::LeftButton, {}, adjust->faceRect().center().toPoint());
    QCoreApplication::processEvents();
    auto* tab = window->findChild<NiloTab*>();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->input()->text(), "make it vertical");
    EXPECT_FALSE(model().session().niloProposal());

    QTest::keyClicks(tab->input(), QStringLiteral(" and square"));
    QTest::keyClick(tab->input(), Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return !assistant().working(); }));
    EXPECT_EQ(assistant().history().back().request, "make it vertical and square");
    // The new entry's buttons show once the event loop has run.
    ASSERT_TRUE(pumpUntil([&] { return button("studio.nilo.cancel") != nullptr; }));
    VButton* cancel = button("studio.nilo.cancel");
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->faceRect().center().toPoint());
    EXPECT_EQ(assistant().history().back().result, "Cancelled. Nothing changed.");
    EXPECT_EQ(model().document().project(), before);
}

TEST_F(NiloStudioTest, DeletingASentenceInTheStoryCutsItsSpanFromTheVideo) {
    window->studio().setTab(StudioTab::story);
    QCoreApplication::processEvents();
    auto* story = window->findChild<StoryTab*>();
    ASSERT_TRUE(story && story->isVisible());
    screenshot(QStringLiteral("story"));
    const Transcript transcript = *model().document().project().transcript;
    // The first sentence: the words up to the first full stop.
    int last = 0;
    while (std::size_t(last) + 1 < transcript.words.size() && !transcript.words[std::size_t(last)].text.endsWith(u'.'))
        ++last;
    const double before = model().document().timeMap().outputDuration();
    story->tap(0, false);
    story->tap(last, true);
    EXPECT_EQ(model().session().storySelection().size(), last + 1);
    QCoreApplication::processEvents();
    screenshot(QStringLiteral("story-selection"));
    VButton* remove = button("story.delete");
    ASSERT_TRUE(remove && remove->isVisible());
    QTest::mouseClick(remove, Qt::LeftButton, {}, remove->faceRect().center().toPoint());
    const double span = transcript.words[std::size_t(last)].end - transcript.words.front().start;
    const double after = model().document().timeMap().outputDuration();
    EXPECT_NEAR(before - after, span, 0.6) << "the sentence's span leaves the video";
    EXPECT_GT(before - after, 0.0);
    for (int i = 0; i <= last; ++i) EXPECT_TRUE(model().document().project().transcript->words[std::size_t(i)].deleted);
    EXPECT_TRUE(model().session().storySelection().isEmpty());
}

TEST_F(NiloStudioTest, TheSuggestionCardAsksForAPreviewAndNotNowMovesOn) {
    SuggestionCard* card = window->body()->stage()->suggestion();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->suggestion()) << "the sample has something to offer";
    EXPECT_TRUE(card->isVisible());
    screenshot(QStringLiteral("suggestion"));
    // The toast's dark card with the reactor dot, in every theme.
    for (const auto& [name, theme] : themes()) {
        ThemeContext::fix(window, theme);
        QCoreApplication::processEvents();
        const QImage picture = card->grab().toImage();
        const QColor ink = VColor::token(&ThemePalette::hudInk).color(theme.palette);
        EXPECT_EQ(QColor(picture.pixel(6, picture.height() / 2)).name(), ink.name()) << name;
    }
    EXPECT_TRUE(card->card()->findChild<StudioReactorDot*>());
    EXPECT_FALSE(card->findChild<VButton*>(QStringLiteral("studio.suggestion.go"))->text().isEmpty());
    const StudioSuggestion first = *card->suggestion();
    VButton* dismiss = button("studio.suggestion.dismiss");
    QTest::mouseClick(dismiss, Qt::LeftButton, {}, dismiss->faceRect().center().toPoint());
    EXPECT_NE(card->suggestion(), first) << "Not now offers the next one, or nothing";
    if (!card->suggestion()) return;
    const StudioSuggestion second = *card->suggestion();
    VButton* accept = button("studio.suggestion.go");
    QTest::mouseClick(accept, Qt::LeftButton, {}, accept->faceRect().center().toPoint());
    ASSERT_TRUE(pumpUntil([&] { return !assistant().working(); }));
    EXPECT_EQ(assistant().history().back().request, second.request);
    EXPECT_FALSE(card->isVisible()) << "no offer while a proposal waits";
}

TEST_F(NiloStudioTest, WithEverySuggestionPutAwayTheSlotStaysEmpty) {
    SuggestionCard* card = window->body()->stage()->suggestion();
    for (int offered = 0; card->suggestion() && offered < 50; ++offered)
        assistant().dismissSuggestion(card->suggestion()->id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card->suggestion());
    EXPECT_FALSE(card->isVisible()) << "a card without a suggestion shows blank";
}

// A project that takes no edits offers nothing: the card never shows, not even blank, from the
// moment the window opens.
TEST(SuggestionCardTest, AReadOnlyProjectShowsNoCard) {
    ReducedMotion reducedMotion;
    StudioFixture fixture;
    QFile file(fixture.package + QStringLiteral("/project.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(bytes.contains("\"version\": 1"));
    bytes.replace("\"version\": 1", "\"version\": 2");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    auto* window = new StudioWindow(fixture.package); // deletes itself on closing
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->model().document().editingBlocked());
    QCoreApplication::processEvents();
    SuggestionCard* card = window->body()->stage()->suggestion();
    EXPECT_FALSE(card->suggestion());
    EXPECT_FALSE(card->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(NiloStudioTest, AProposalThatAddsCardsShowsTheirTilesOverTheVideo) {
    ask(QStringLiteral("brand it"));
    ASSERT_TRUE(assistant().pending()) << assistant().history().back().result.value_or(QString()).toStdString();
    NiloCardPreviews* tiles = window->body()->stage()->cardPreviews();
    ASSERT_TRUE(pumpUntil([&] { return !tiles->rendering(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(tiles->shown().size(), 2u) << "the sample has no cards yet";
    EXPECT_TRUE(tiles->isVisible());
    // Anchored in the video's bottom-right corner, the title tile stacked above the end tile at
    // every size of the window; a framed video smaller than the stack lets it rise over the stage
    // above it, never off the stage.
    const struct {
        const char* name;
        QSize size;
    } sizes[] = {{"roomy", QSize(1400, 900)}, {"smallest", window->minimumSize()}};
    for (const auto& [name, size] : sizes) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QRect video = window->body()->stage()->playerView()->geometry();
        const QRect stage = window->body()->stage()->rect();
        EXPECT_EQ(tiles->geometry().right(), video.right()) << name;
        if (tiles->height() <= video.bottom() + 1) {
            EXPECT_EQ(tiles->geometry().bottom(), video.bottom()) << name;
        }
        EXPECT_TRUE(stage.contains(tiles->geometry())) << name;
        auto* title = tiles->findChild<QWidget*>(QStringLiteral("studio.stage.newCard.title"));
        auto* end = tiles->findChild<QWidget*>(QStringLiteral("studio.stage.newCard.end"));
        ASSERT_TRUE(title && end) << name;
        EXPECT_LT(title->geometry().bottom(), end->geometry().top()) << "the tiles sit side by side: " << name;
        EXPECT_EQ(title->geometry().right(), end->geometry().right()) << name;
        screenshot(QStringLiteral("card-previews-%1").arg(QLatin1String(name)));
    }
    button("studio.nilo.cancel")->click();
    EXPECT_FALSE(tiles->isVisible());
}

TEST_F(NiloStudioTest, AnAddedPropGetsItsBarOnTheVideoAndItsInspectorInThePropsTab) {
    window->studio().setTab(StudioTab::props);
    QCoreApplication::processEvents();
    PropTile* tile = window->findChild<PropTile*>(QStringLiteral("studio.props.tile.title"));
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::LeftButton);
    QCoreApplication::processEvents();
    PropBar* bar = window->body()->stage()->propBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(window->body()->stage()->rect().intersects(bar->geometry()));
    EXPECT_TRUE(window->findChild<PropInspector*>());
    screenshot(QStringLiteral("props"));
    button("studio.prop.delete")->click();
    EXPECT_FALSE(bar->isVisible()) << "the bar goes with its prop";
}

} // namespace
} // namespace vistrel
