// The capsule after each shot: at most three shots, the oldest dropped; each leaves 6 s after it
// arrived or came back to the front; nothing counts while the pointer rests on it; all expiring at
// once fades the whole capsule, older ones expiring just go; the Ask Nilo field and the private
// badge; and its card and earlier shots as they look in a dark and a light theme.

#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/shots/ShotCapsuleBadge.h"
#include "Vistrel/shots/ShotCapsuleController.h"
#include "Vistrel/shots/ShotCapsuleTile.h"
#include "Vistrel/shots/ShotCapsuleView.h"
#include "Vistrel/shots/ShotDragOut.h"

#include "tests/app/recording/hud/HUDPictures.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Outcome = ShotCapsuleController::TickOutcome;

ShotCapsuleEntry entry(const QString& title, bool copied = true) {
    ShotCapsuleEntry made;
    made.package = ShotPackage(QStringLiteral("/shots/") + title + QStringLiteral(".vistrelshot"));
    made.shot.title = title;
    made.shot.capture = ShotCapture(ShotCaptureMode::area, 1, 1280, 800);
    made.thumbnail = ShotSampleImage::make().scaled(640, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    made.copied = copied;
    made.taken = QDateTime(QDate(2026, 12, 19), QTime(10, 42));
    return made;
}

// Ticks `seconds` of time in the capsule's own steps; answers the last outcome that was not nothing.
Outcome run(ShotCapsuleController& capsule, double seconds, bool hovering = false) {
    Outcome last = Outcome::nothing;
    for (int i = 0; i < qRound(seconds / ShotCapsuleController::kTickSeconds); ++i) {
        const Outcome outcome = capsule.tick(ShotCapsuleController::kTickSeconds, hovering);
        if (outcome != Outcome::nothing) last = outcome;
        if (outcome == Outcome::fadeAll) break;
    }
    return last;
}

TEST(ShotCapsuleTest, AFourthShotDropsTheOldestAndEachShotLeavesOnItsOwn) {
    ShotCapsuleController capsule;
    for (const QString& title : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        capsule.show(entry(title));
        run(capsule, 1.0);
    }
    capsule.show(entry(QStringLiteral("d")));
    ASSERT_EQ(capsule.entries().size(), 3u);
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("d"));
    EXPECT_EQ(capsule.entries().back().shot.title, QStringLiteral("b"));

    // b arrived 2 s before d: it goes alone, without a fade, and the card stays.
    EXPECT_EQ(run(capsule, 4.0), Outcome::dismissed);
    EXPECT_EQ(capsule.entries().size(), 1u + 1u);
    EXPECT_EQ(run(capsule, 1.0), Outcome::dismissed);
    ASSERT_EQ(capsule.entries().size(), 1u);
    // The last one fades the whole capsule.
    EXPECT_EQ(run(capsule, 1.0), Outcome::fadeAll);
    QSignalSpy emptied(&capsule, &ShotCapsuleController::emptied);
    capsule.clear();
    EXPECT_EQ(emptied.count(), 1);
}

TEST(ShotCapsuleTest, ThePointerOnTheCapsuleStopsTheCountAndAnEarlierShotComesBackWithAFullLife) {
    ShotCapsuleController capsule;
    capsule.show(entry(QStringLiteral("old")));
    run(capsule, 2.0);
    capsule.show(entry(QStringLiteral("new")));
    const QUuid old = capsule.entries().back().id;
    run(capsule, 1.0);
    EXPECT_EQ(run(capsule, 60.0, true), Outcome::nothing);
    EXPECT_NEAR(capsule.remaining(old), 3.0, 1e-6);
    EXPECT_TRUE(capsule.isHovering());

    capsule.bringToFront(old);
    EXPECT_EQ(capsule.top()->id, old);
    EXPECT_NEAR(capsule.remaining(old), 6.0, 1e-6);
    // The former card keeps its time and now leaves first.
    EXPECT_EQ(run(capsule, 5.0), Outcome::dismissed);
    ASSERT_EQ(capsule.entries().size(), 1u);
    EXPECT_EQ(capsule.top()->id, old);

    // Closing the last shot empties the capsule at once.
    QSignalSpy emptied(&capsule, &ShotCapsuleController::emptied);
    capsule.dismiss(capsule.top()->id);
    EXPECT_EQ(emptied.count(), 1);
    capsule.dismiss(QUuid::createUuid()); // a stale id changes nothing
    EXPECT_EQ(emptied.count(), 1);
}

TEST(ShotCapsuleTest, TheCardsTilesOpenSaveAndCloseTheNewestShot) {
    ShotCapsuleController capsule;
    QStringList done;
    ShotCapsuleView view(capsule, {.markUp = [&](const ShotCapsuleEntry& e) { done << "open " + e.shot.title; },
                                   .saveCopy = [&](const ShotCapsuleEntry& e) { done << "save " + e.shot.title; },
                                   .togglePin = [&](const ShotCapsuleEntry& e) { done << "pin " + e.shot.title; },
                                   .isPinned = {}});
    capsule.show(entry(QStringLiteral("one")));
    capsule.show(entry(QStringLiteral("two")));
    view.markUpTile()->click();
    view.saveTile()->click();
    view.pinTile()->click();
    EXPECT_EQ(done, (QStringList{"open two", "save two", "pin two"}));
    // A click on the earlier shot brings it to the card.
    const std::vector<QRect> earlier = view.earlierFrames();
    ASSERT_EQ(earlier.size(), 1u);
    QTest::mouseClick(&view, Qt::LeftButton, {}, earlier.front().center());
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("one"));
    view.closeTile()->click();
    ASSERT_EQ(capsule.entries().size(), 1u);
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("two"));
}

// A picture dragged out of the capsule carries the shot's finished picture as PNG bytes and as
// its file (the original while no finished picture is drawn); an unreadable one gives no drag.
TEST(ShotCapsuleTest, ADraggedPictureCarriesThePNGAndItsFile) {
    QTemporaryDir folder;
    ShotCapsuleEntry shot = entry(QStringLiteral("dragged"));
    shot.package = ShotPackage(folder.filePath(QStringLiteral("Dragged.vistrelshot")));
    EXPECT_EQ(ShotDragOut::data(shot.package), nullptr) << "nothing to hand out yet";
    QDir().mkpath(shot.package.url);
    ASSERT_TRUE(shot.thumbnail.save(shot.package.originalURL(), "PNG"));
    for (const QString& file : {shot.package.originalURL(), shot.package.renderURL()}) {
        if (file == shot.package.renderURL()) {
            ASSERT_TRUE(shot.thumbnail.scaled(320, 200).save(file, "PNG"));
        }
        const std::unique_ptr<QMimeData> data(ShotDragOut::data(shot.package));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
        EXPECT_EQ(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").size(), QImage(file).size());
    }
}

// The picture says it drags out to other programs; the rest of the capsule keeps its own help.
TEST(ShotCapsuleTest, ThePictureSaysItDragsOut) {
    ShotCapsuleController capsule;
    ShotCapsuleView view(capsule, {.markUp = {}, .saveCopy = {}, .togglePin = {}, .isPinned = {}});
    capsule.show(entry(QStringLiteral("one")));
    view.resize(ShotCapsuleView::kPanelSize);
    view.show();
    const auto helpAt = [&](QPoint point) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, view.mapToGlobal(point));
        QApplication::sendEvent(&view, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    bool shown = false;
    for (int y = 0; y < view.height() && !shown; y += 10)
        for (int x = 0; x < view.width() && !shown; x += 10) shown = helpAt({x, y}) == ShotCapsuleView::dragHelp();
    EXPECT_TRUE(shown) << "no point of the picture gives its help";
    EXPECT_NE(helpAt({1, 1}), ShotCapsuleView::dragHelp());
    QToolTip::hideText();
}

// Assistive technologies meet the card as "Shot taken" with the Mark up and Close actions of
// the newest shot.
TEST(ShotCapsuleTest, TheCardsNamedActionsMarkUpAndCloseTheNewestShot) {
    ShotCapsuleController capsule;
    QStringList done;
    ShotCapsuleView view(capsule, {.markUp = [&](const ShotCapsuleEntry& e) { done << "open " + e.shot.title; },
                                   .saveCopy = {}, .togglePin = {}, .isPinned = {}});
    capsule.show(entry(QStringLiteral("one")));
    capsule.show(entry(QStringLiteral("two")));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Shot taken"));
    QAccessibleActionInterface* actions = card->actionInterface();
    ASSERT_TRUE(actions) << "the card has no actions";
    EXPECT_EQ(actions->actionNames(), (QStringList{"Mark up", "Close the capsule"}));
    actions->doAction(QStringLiteral("Mark up"));
    EXPECT_EQ(done, QStringList{"open two"});
    actions->doAction(QStringLiteral("Close the capsule"));
    ASSERT_EQ(capsule.entries().size(), 1u);
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("one"));
}

// The card's picture, its tiles and each earlier shot are elements of their own, named and
// identified; an earlier shot does what a click does and offers Mark up and Close for itself.
TEST(ShotCapsuleTest, ThePictureTheTilesAndEachEarlierShotSpeakForThemselves) {
    ShotCapsuleController capsule;
    QStringList done;
    bool pinned = false;
    ShotCapsuleView view(capsule, {.markUp = [&](const ShotCapsuleEntry& e) { done << "open " + e.shot.title; },
                                   .saveCopy = {},
                                   .togglePin = [&](const ShotCapsuleEntry&) { pinned = !pinned; },
                                   .isPinned = [&](const ShotCapsuleEntry&) { return pinned; }});
    for (const QString& title : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")})
        capsule.show(entry(title));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(card);
    const auto withIdentifier = [card](const QString& identifier) {
        std::vector<QAccessibleInterface*> found;
        for (int i = 0; i < card->childCount(); ++i)
            if (QAccessibleInterface* child = card->child(i); AccessibleHosts::identifier(child) == identifier)
                found.push_back(child);
        return found;
    };

    const std::vector<QAccessibleInterface*> picture = withIdentifier(QStringLiteral("shot.capsule.thumbnail"));
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture.front()->text(QAccessible::Name), QStringLiteral("Shot preview"));
    EXPECT_EQ(picture.front()->text(QAccessible::Description), QStringLiteral("Drag to drop the image as a file"));
    const QRect cardOnScreen(view.mapToGlobal(view.cardFrame().topLeft()), view.cardFrame().size());
    EXPECT_FALSE(picture.front()->rect().isEmpty());
    EXPECT_TRUE(cardOnScreen.contains(picture.front()->rect())) << "the picture is on the card";

    const struct {
        const char* identifier;
        QString name;
    } tiles[] = {{"shot.capsule.markup", QStringLiteral("Mark up")},
                 {"shot.capsule.save", QStringLiteral("Save as…")},
                 {"shot.capsule.pin", QStringLiteral("Pin")},
                 {"shot.capsule.close", QStringLiteral("Close the capsule")}};
    for (const auto& [identifier, name] : tiles) {
        const std::vector<QAccessibleInterface*> tile = withIdentifier(QLatin1String(identifier));
        ASSERT_EQ(tile.size(), 1u) << identifier;
        EXPECT_EQ(tile.front()->text(QAccessible::Name), name) << identifier;
        EXPECT_EQ(tile.front()->role(), QAccessible::Button) << identifier;
        ASSERT_TRUE(tile.front()->actionInterface()) << identifier;
        EXPECT_TRUE(tile.front()->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << identifier;
    }
    QAccessibleInterface* pin = withIdentifier(QStringLiteral("shot.capsule.pin")).front();
    EXPECT_EQ(pin->text(QAccessible::Value), QStringLiteral("Not pinned"));
    pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    pin = withIdentifier(QStringLiteral("shot.capsule.pin")).front();
    EXPECT_EQ(pin->text(QAccessible::Name), QStringLiteral("Unpin"));
    EXPECT_EQ(pin->text(QAccessible::Value), QStringLiteral("Pinned"));

    // The earlier shots, newest first: "two", then "one".
    std::vector<QAccessibleInterface*> earlier = withIdentifier(QStringLiteral("shot.capsule.stacked"));
    ASSERT_EQ(earlier.size(), 2u);
    const std::vector<QRect> frames = view.earlierFrames();
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        EXPECT_TRUE(earlier[i]->text(QAccessible::Name).startsWith(QStringLiteral("Earlier shot, 10")))
            << earlier[i]->text(QAccessible::Name).toStdString();
        EXPECT_EQ(earlier[i]->text(QAccessible::Description),
                  QStringLiteral("Shows it in the capsule. Drag to drop the image as a file."));
        EXPECT_EQ(earlier[i]->role(), QAccessible::Button);
        EXPECT_EQ(earlier[i]->rect(), QRect(view.mapToGlobal(frames[i].topLeft()), frames[i].size()));
        ASSERT_TRUE(earlier[i]->actionInterface());
        EXPECT_EQ(earlier[i]->actionInterface()->actionNames(),
                  (QStringList{QAccessibleActionInterface::pressAction(), "Mark up", "Close"}));
    }
    earlier[1]->actionInterface()->doAction(QStringLiteral("Mark up"));
    EXPECT_EQ(done, QStringList{"open one"}) << "Mark up opens that earlier shot";
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("three"));
    earlier[0]->actionInterface()->doAction(QStringLiteral("Close"));
    ASSERT_EQ(capsule.entries().size(), 2u);
    EXPECT_EQ(capsule.entries()[1].shot.title, QStringLiteral("one")) << "Close takes that earlier shot away";
    earlier = withIdentifier(QStringLiteral("shot.capsule.stacked"));
    ASSERT_EQ(earlier.size(), 1u);
    earlier[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(capsule.top()->shot.title, QStringLiteral("one")) << "pressed, it comes back to the card";
}

TEST(ShotCapsuleTest, AskNiloOpensTheNewestShotWithTheTrimmedRequestAndTheCapsuleWaitsWhileItIsTyped) {
    ShotCapsuleController capsule;
    QStringList asked;
    ShotCapsuleView view(capsule, {.markUp = {}, .saveCopy = {}, .togglePin = {}, .isPinned = {},
                                   .ask = [&](const ShotCapsuleEntry& e, const QString& request) {
                                       asked << e.shot.title + ": " + request;
                                   }});
    capsule.show(entry(QStringLiteral("one")));
    QLineEdit* field = view.askField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Ask Nilo to edit this shot"));

    field->setText(QStringLiteral("  \t "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(asked.isEmpty()) << "a blank request asks nothing";
    EXPECT_TRUE(field->text().isEmpty());

    field->setText(QStringLiteral("  blur the email "));
    EXPECT_EQ(run(capsule, ShotCapsuleController::kLifeSeconds + 1), Outcome::nothing) << "typing holds the count";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(asked, QStringList{QStringLiteral("one: blur the email")});
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(run(capsule, ShotCapsuleController::kLifeSeconds + 1), Outcome::fadeAll) << "an empty field counts again";

    // Without the action there is no field.
    ShotCapsuleView bare(capsule, {});
    EXPECT_EQ(bare.askField(), nullptr);
}

TEST(ShotCapsuleTest, ThePrivateBadgeNamesWhatTheScanSawInTheOrderOfTheKindsNames) {
    using K = PIIDetector::Kind;
    const std::vector<std::pair<PIIDetector::Kinds, QString>> cases = {
        {{K::email}, "an email"},
        {{K::email, K::card}, "a card number and an email"},
        {{K::secret, K::iban, K::email, K::card}, "a card number, an email, a bank account number, and an API key"},
    };
    for (const auto& [kinds, list] : cases) EXPECT_EQ(ShotCapsuleView::privateList(kinds), list);

    ShotCapsuleController capsule;
    ShotCapsuleView view(capsule, {});
    capsule.show(entry(QStringLiteral("one")));
    const QUuid id = capsule.top()->id;
    EXPECT_FALSE(view.privateBadge()->isVisibleTo(&view));
    capsule.setPrivateKinds({K::email, K::card}, id);
    ASSERT_TRUE(view.privateBadge()->isVisibleTo(&view));
    EXPECT_EQ(view.privateBadge()->accessibleName(), QStringLiteral("Private? This shot may show a card number and an email"));
    EXPECT_EQ(view.privateBadge()->toolTip(),
              QStringLiteral("This shot may show a card number and an email. Blur it before sharing."));
    // An empty answer never clears an earlier one, and an answer for a shot gone changes nothing.
    capsule.setPrivateKinds({}, id);
    capsule.setPrivateKinds({K::iban}, QUuid::createUuid());
    EXPECT_EQ(capsule.top()->privateKinds, (PIIDetector::Kinds{K::email, K::card}));
    EXPECT_FALSE(view.privateBadge()->geometry().intersects(view.copiedBadge()->geometry()));
}

TEST(ShotCapsuleTest, PicturesOfTheCapsuleInADarkAndALightTheme) {
    for (const auto& [name, theme] : hudtest::reviewThemes()) {
        ShotCapsuleController capsule;
        ShotCapsuleView view(capsule, {.markUp = [](const ShotCapsuleEntry&) {},
                                       .saveCopy = [](const ShotCapsuleEntry&) {},
                                       .togglePin = [](const ShotCapsuleEntry&) {},
                                       .isPinned = {},
                                       .ask = [](const ShotCapsuleEntry&, const QString&) {}});
        capsule.show(entry(QStringLiteral("first"), false));
        capsule.show(entry(QStringLiteral("second")));
        capsule.show(entry(QStringLiteral("third")));
        capsule.setPrivateKinds({PIIDetector::Kind::email}, capsule.top()->id);
        run(capsule, 2.0);
        hudtest::savePicture(view, QStringLiteral("shot-capsule-") + name, theme);
    }
}

} // namespace
} // namespace vistrel
