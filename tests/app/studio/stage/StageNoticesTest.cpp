// The stage's one card slot in a Studio window on the sample: the editor's messages and the
// Studio's toasts take turns there in the order they came, each for its full time from the moment
// it shows, and the assistant's suggestion waits until none is left. Nothing ever overlaps the
// card in the slot: the job strip stands above it.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/stage/StageNotices.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StatusOverlay.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kTooShort = QStringLiteral("This recording is too short for clips (needs at least 15 s).");

class StageNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(StudioWindow::defaultSize);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    StudioStageArea& stage() { return *window->body()->stage(); }
    StageNotices& notices() { return stage().notices(); }
    NiloCard& card() { return *stage().toast(); }
    SuggestionCard& suggestion() { return *stage().suggestion(); }
    StudioToast toast(const QString& text) {
        return StudioToast{QUuid::createUuid(), text, model().document().revision(), std::nullopt};
    }
    void clickOK() {
        VButton* ok = card().findChild<VButton*>(QStringLiteral("studio.toast.ok"));
        ASSERT_TRUE(ok && ok->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->faceRect().center().toPoint());
        QCoreApplication::processEvents();
    }
    // The cards of the stage that show now.
    int shownCards() { return int(card().isVisible()) + int(suggestion().isVisible()); }
    void screenshot(const QString& name) {
        QTest::qWait(200);
        const QRect bottom(0, stage().height() - 200, stage().width(), 200);
        EXPECT_TRUE(stage().grab(bottom).save(studioScreenshotFolder() + QStringLiteral("/notices-%1.png").arg(name)));
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(StageNoticesTest, NoticesQueueInTheOneSlotAndTheSuggestionWaitsBehindThem) {
    ASSERT_TRUE(suggestion().suggestion()) << "the sample has something to offer";
    ASSERT_TRUE(suggestion().isVisible());
    screenshot(QStringLiteral("0-suggestion"));

    // The message that used to cover the suggestion's card takes the slot; a toast after it waits.
    model().session().setMessage(kTooShort);
    QCoreApplication::processEvents();
    EXPECT_EQ(card().text(), kTooShort);
    EXPECT_TRUE(card().isVisible());
    EXPECT_FALSE(suggestion().isVisible()) << "the suggestion waits behind the notice";
    window->studio().setToast(toast(QStringLiteral("Added step badges to 4 clicks.")));
    QCoreApplication::processEvents();
    EXPECT_EQ(card().text(), kTooShort) << "the first notice keeps the slot";
    EXPECT_EQ(notices().waiting(), 1);
    EXPECT_EQ(shownCards(), 1);
    EXPECT_FALSE(card().findChild<VButton*>(QStringLiteral("studio.toast.undo"))->isVisible()) << "a message has no Undo";
    screenshot(QStringLiteral("1-message-first-of-two"));

    // A newer message takes the waiting message's place; the line stays two long.
    clickOK();
    EXPECT_FALSE(model().session().message()) << "OK puts the message away";
    EXPECT_EQ(card().text(), "Added step badges to 4 clicks.");
    model().session().setMessage(QStringLiteral("Saved the frame."));
    model().session().setMessage(QStringLiteral("Saved the frame again."));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices().waiting(), 1);
    EXPECT_EQ(shownCards(), 1);
    screenshot(QStringLiteral("2-toast-then-message"));
    clickOK();
    EXPECT_FALSE(window->studio().toast());
    EXPECT_EQ(card().text(), "Saved the frame again.");
    clickOK();

    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(suggestion().isVisible()) << "with the line empty the suggestion comes back";
    EXPECT_EQ(shownCards(), 1);
}

TEST_F(StageNoticesTest, AWaitingNoticeGetsItsFullTimeFromWhenItShows) {
    window->studio().setToast(toast(QStringLiteral("Made a 9:16 version.")));
    model().session().setMessage(kTooShort);
    QCoreApplication::processEvents();
    ASSERT_NE(card().text(), kTooShort);
    ASSERT_TRUE(pumpUntil([&] { return card().text() == kTooShort; }, (StageNotices::toastSeconds + 2) * 1000))
        << "the toast never went";
    QElapsedTimer shown;
    shown.start();
    EXPECT_TRUE(model().session().message()) << "the message waited, it did not run out";
    ASSERT_TRUE(pumpUntil([&] { return !model().session().message(); }, (StageNotices::messageSeconds + 2) * 1000));
    EXPECT_GE(shown.elapsed(), StageNotices::messageSeconds * 1000 - 250);
    EXPECT_FALSE(card().isVisible());
}

TEST_F(StageNoticesTest, ANewerToastReplacesTheShownOneAndTheJobStripStandsAboveTheCard) {
    const StudioToast first = toast(QStringLiteral("First"));
    window->studio().setToast(first);
    QCoreApplication::processEvents();
    window->studio().setToast(toast(QStringLiteral("Second")));
    QCoreApplication::processEvents();
    EXPECT_EQ(card().text(), "Second");
    EXPECT_EQ(notices().waiting(), 0) << "a toast replaces the toast, it does not queue behind it";

    // The strip of a long task and the card in the slot, one above the other.
    model().jobs().showBusy(QStringLiteral("Finding pauses…"));
    StatusOverlay& status = *window->body()->statusOverlay();
    ASSERT_TRUE(pumpUntil([&] { return status.jobStrip()->isVisible(); }));
    QCoreApplication::processEvents();
    const QRect cardInBody(stage().mapTo(window->body(), card().geometry().topLeft()), card().size());
    EXPECT_LT(status.geometry().bottom(), cardInBody.top()) << "the job strip covers the notice";
    screenshot(QStringLiteral("3-job-over-notice"));
    window->studio().setToast(std::nullopt);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(status.geometry().bottom() + 1, stage().height() - 10) << "without a card, 10 points above the timeline";
    model().jobs().clearBusy();
}

} // namespace
} // namespace vistrel
