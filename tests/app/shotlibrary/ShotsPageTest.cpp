#include "ShotLibraryFixture.h"
#include "../shoteditor/ShotEditorFixture.h"

#include "Vistrel/design/art/StudioReactorDot.h"
#include "Vistrel/design/controls/KeyboardActivation.h"
#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/DamagedShotCard.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/RenameSheet.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotMenu.h"
#include "Vistrel/hub/window/ShotTagSheet.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QFileInfo>
#include <QBuffer>
#include <QPainter>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The Hub window over the fixture's folders, its recognizer reading the fixture's colours.
struct ShotsWindowFixture : ShotLibraryFixture {
    std::unique_ptr<HubWindow> window;
    std::function<void(const ShotPackage&, const Shot&)> makeVideo;
    std::function<void(const ShotSource&)> openSource;

    void open() {
        HubView::Options options;
        options.shots.makeVideo = makeVideo;
        options.shots.openSource = openSource;
        options.dialogs.reveal = [this](const QString& path) { revealed << path; };
        options.dialogs.openFolder = [this](const QString& path) { revealed << path; };
        options.shortcuts.shotArea = QStringLiteral("Ctrl+Shift+4");
        window = std::make_unique<HubWindow>(*state, std::move(options));
        auto source = recognizer;
        hub().library().search().setRecognizer([source] { return source; });
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(1280, 820);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return hub().shots().loaded(); }));
    }
    HubModel& hub() { return window->view().hub(); }
    ShotsPage& page() { return *window->view().shotsPage(); }
    // Waits until the page shows these many cards, all made.
    bool shows(int cards) {
        return waitUntil([&] { return page().isComplete() && page().cards().size() + page().damagedCards().size() == cards; },
                         kBackgroundWorkMilliseconds);
    }
    ShotCard* card(const QString& title) {
        for (ShotCard* card : page().cards())
            if (card->accessibleName() == title) return card;
        return nullptr;
    }
    QAction* menuItem(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) return action;
            if (action->menu())
                if (QAction* inside = menuItem(action->menu(), text)) return inside;
        }
        return nullptr;
    }
    void choose(const QString& title, const QString& item) {
        ShotCard* shot = card(title);
        ASSERT_TRUE(shot) << title.toStdString();
        std::unique_ptr<QMenu> menu(shot->makeMenu(shot));
        QAction* action = menuItem(menu.get(), item);
        ASSERT_TRUE(action) << item.toStdString();
        action->trigger();
    }
};

TEST(ShotsPageTest, MakeAVideoHandsTheShotToTheVideoSheet) {
    ShotsWindowFixture fixture;
    QStringList asked;
    fixture.makeVideo = [&](const ShotPackage& package, const Shot& shot) {
        EXPECT_TRUE(QFileInfo(package.originalURL()).isFile());
        asked << shot.title;
    };
    fixture.open();
    fixture.makeShot({.title = QStringLiteral("Checkout")});
    fixture.hub().shots().reload();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(1));
    fixture.choose(QStringLiteral("Checkout"), QStringLiteral("Make a video…"));
    EXPECT_EQ(asked, QStringList{"Checkout"});
}

// A shot saved from a video frame leads back to its recording from its badge and its menu, and a
// screen reader finds the way in the card's named actions.
TEST(ShotsPageTest, AFrameShotsBadgeAndMenuOpenItsRecordingAtTheFrame) {
    ShotsWindowFixture fixture;
    std::vector<ShotSource> opened;
    fixture.openSource = [&opened](const ShotSource& source) { opened.push_back(source); };
    fixture.open();
    const QUuid project = QUuid::createUuid();
    for (const auto& [title, name] : {std::pair{"Named", std::optional<QString>("Onboarding")}, std::pair{"Unnamed", std::optional<QString>()}}) {
        const ShotPackage package = fixture.makeShot({.title = QString::fromUtf8(title)});
        ShotStore::modify(package, [&, projectName = name](Shot& shot) {
            shot.capture.mode = ShotCaptureMode::fromVideo;
            shot.source = ShotSource{.projectID = project, .projectName = projectName, .time = 65};
        });
    }
    fixture.makeShot({.title = QStringLiteral("Screen")});
    fixture.hub().shots().reload();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(3));
    EXPECT_FALSE(fixture.card(QStringLiteral("Screen"))->sourceBadge());
    VBadge* badge = fixture.card(QStringLiteral("Named"))->sourceBadge();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->objectName(), QStringLiteral("shot.card.source"));
    EXPECT_EQ(badge->toolTip(), QStringLiteral("Open “Onboarding” at 1:05"));
    EXPECT_EQ(fixture.card(QStringLiteral("Unnamed"))->sourceBadge()->toolTip(), QStringLiteral("Open the recording at 1:05"));
    // The badge opens the recording, not the shot under it: clicked where the pointer meets it, in
    // the window, so the click finds its way down to the badge through the card's picture.
    QTest::mouseClick(fixture.window->windowHandle(), Qt::LeftButton, {},
                      badge->mapTo(fixture.window.get(), badge->rect().center()));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().time, 65);
    EXPECT_EQ(opened.back().projectID, project);
    fixture.choose(QStringLiteral("Unnamed"), QStringLiteral("Open recording at 1:05"));
    EXPECT_EQ(opened.size(), 2u);
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(fixture.card(QStringLiteral("Named")));
    ASSERT_TRUE(card);
    card->actionInterface()->doAction(QStringLiteral("Open “Onboarding” at 1:05"));
    EXPECT_EQ(opened.size(), 3u);
    {
        std::unique_ptr<QMenu> menu(fixture.card(QStringLiteral("Screen"))->makeMenu(nullptr));
        EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("hub.shot.openSource")));
    }
}

// A screen reader meets each shot card as one button whose named actions are the menu's
// commands, "Make a video…" among them, and do what the menu items do.
TEST(ShotsPageTest, ACardsNamedActionsAreItsMenusCommands) {
    ShotsWindowFixture fixture;
    QStringList asked;
    fixture.makeVideo = [&](const ShotPackage&, const Shot& shot) { asked << shot.title; };
    fixture.open();
    const ShotPackage checkout = fixture.makeShot({.title = QStringLiteral("Checkout")});
    fixture.hub().shots().reload();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(1));
    const auto spoken = [&fixture](const QString& title) {
        return QAccessible::queryAccessibleInterface(fixture.card(title));
    };
    QAccessibleInterface* card = spoken(QStringLiteral("Checkout"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->role(), QAccessible::Button);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Checkout"));
    EXPECT_EQ(card->text(QAccessible::Description), QStringLiteral("Opens the shot. More actions in the actions menu"));
    EXPECT_EQ(card->text(QAccessible::Value), fixture.card(QStringLiteral("Checkout"))->summary());
    EXPECT_EQ(card->childCount(), 0) << "one element for the whole card";
    QStringList menuCommands{QAccessibleActionInterface::pressAction()};
    {
        std::unique_ptr<QMenu> menu(fixture.card(QStringLiteral("Checkout"))->makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu()) menuCommands << action->text();
    }
    const QStringList names = card->actionInterface()->actionNames();
    EXPECT_EQ(names, menuCommands);
    for (const char* expected : {"Rename…", "Duplicate", "Make a video…", "Show in File Manager", "Move to Trash"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected << " in " << names.join(u'|').toStdString();

    card->actionInterface()->doAction(QStringLiteral("Make a video…"));
    EXPECT_EQ(asked, QStringList{"Checkout"});
    spoken(QStringLiteral("Checkout"))->actionInterface()->doAction(QStringLiteral("Show in File Manager"));
    EXPECT_EQ(fixture.revealed, QStringList{checkout.url});
    spoken(QStringLiteral("Checkout"))->actionInterface()->doAction(QStringLiteral("Rename…"));
    auto* rename = fixture.page().findChild<RenameSheet*>(QStringLiteral("shots.rename"));
    ASSERT_TRUE(rename);
    EXPECT_TRUE(waitUntil([&] { return rename->isVisible(); }));
    rename->hide();
    spoken(QStringLiteral("Checkout"))->actionInterface()->doAction(QStringLiteral("Duplicate"));
    ASSERT_TRUE(fixture.shows(2));
    EXPECT_TRUE(fixture.card(QStringLiteral("Checkout copy")));
    spoken(QStringLiteral("Checkout copy"))->actionInterface()->doAction(QStringLiteral("Move to Trash"));
    ASSERT_TRUE(fixture.shows(1));
    EXPECT_FALSE(fixture.card(QStringLiteral("Checkout copy")));
}

TEST(ShotsPageTest, ListsFiltersSearchesAndChangesThirtyShots) {
    ShotsWindowFixture fixture;
    fixture.open();
    fixture.makeDamaged(QStringLiteral("Broken"));
    for (int i = 0; i < 30; ++i) {
        ShotLibraryFixture::NewShot shot{.title = QStringLiteral("Shot %1").arg(i, 2, 10, QChar(u'0'))};
        shot.markedUp = i % 5 == 0;
        if (i == 17) shot.onScreen = QStringLiteral("Invoice overdue since March");
        fixture.makeShot(shot);
    }
    HubModel& hub = fixture.hub();
    hub.shots().reload();
    hub.setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(31));
    EXPECT_EQ(fixture.page().subtitle(), QStringLiteral("31 shots"));
    EXPECT_EQ(fixture.page().damagedCards().size(), 1);

    // Filtered by a chip.
    VChip* markedUp = fixture.page().findChild<VChip*>(QStringLiteral("hub.shots.filter.markedUp"));
    ASSERT_TRUE(markedUp);
    markedUp->click();
    ASSERT_TRUE(fixture.shows(6));
    EXPECT_TRUE(fixture.page().damagedCards().isEmpty());
    fixture.page().findChild<VChip*>(QStringLiteral("hub.shots.filter.pinned"))->click();
    ASSERT_TRUE(fixture.shows(0));
    EXPECT_EQ(fixture.page().emptyTitle(), QStringLiteral("Nothing pinned"));
    fixture.page().findChild<VChip*>(QStringLiteral("hub.shots.filter.all"))->click();
    ASSERT_TRUE(fixture.shows(31));

    // Searched by a word only the picture shows; the card says where it was found.
    ASSERT_TRUE(fixture.waitForIndex(hub.library().search()));
    typeSearch(fixture.window->view(), QStringLiteral("overdue"));
    ASSERT_TRUE(fixture.shows(1));
    EXPECT_EQ(fixture.page().cards().front()->accessibleName(), QStringLiteral("Shot 17"));
    EXPECT_TRUE(fixture.page().cards().front()->searchReason().contains(QStringLiteral("overdue")))
        << fixture.page().cards().front()->searchReason().toStdString();
    typeSearch(fixture.window->view(), QStringLiteral("no such words"));
    ASSERT_TRUE(fixture.shows(0));
    EXPECT_EQ(fixture.page().emptyTitle(), QStringLiteral("No shots match “no such words”"));
    typeSearch(fixture.window->view(), QString());
    ASSERT_TRUE(fixture.shows(31));

    // Renamed through the menu and the sheet.
    fixture.choose(QStringLiteral("Shot 03"), QStringLiteral("Rename…"));
    auto* rename = fixture.page().findChild<RenameSheet*>(QStringLiteral("shots.rename"));
    ASSERT_TRUE(waitUntil([&] { return rename->isVisible(); }));
    EXPECT_EQ(rename->field()->text(), QStringLiteral("Shot 03"));
    rename->field()->setText(QStringLiteral("  Sign-up form  "));
    rename->accept();
    ASSERT_TRUE(waitUntil([&] { return fixture.card(QStringLiteral("Sign-up form")) != nullptr; }));

    // Tagged.
    fixture.choose(QStringLiteral("Sign-up form"), QStringLiteral("New tag…"));
    auto* tag = fixture.page().findChild<ShotTagSheet*>();
    ASSERT_TRUE(waitUntil([&] { return tag->isVisible(); }));
    EXPECT_FALSE(tag->confirmButton()->isEnabled());
    tag->field()->setText(QStringLiteral("Release, Onboarding"));
    EXPECT_TRUE(tag->confirmButton()->isEnabled());
    tag->accept();
    ASSERT_TRUE(waitUntil([&] {
        ShotCard* shot = fixture.card(QStringLiteral("Sign-up form"));
        return shot && shot->listing().shot->tags == QStringList{"Release", "Onboarding"};
    }));
    fixture.choose(QStringLiteral("Sign-up form"), QStringLiteral("Demo")); // a tag toggle
    ASSERT_TRUE(waitUntil([&] {
        ShotCard* shot = fixture.card(QStringLiteral("Sign-up form"));
        return shot && shot->listing().shot->tags.contains(QStringLiteral("Demo"));
    }));

    // Duplicated, trashed and put back.
    fixture.choose(QStringLiteral("Sign-up form"), QStringLiteral("Duplicate"));
    ASSERT_TRUE(fixture.shows(32));
    EXPECT_TRUE(fixture.card(QStringLiteral("Sign-up form copy")));
    fixture.choose(QStringLiteral("Sign-up form copy"), QStringLiteral("Move to Trash"));
    ASSERT_TRUE(fixture.shows(31));
    EXPECT_FALSE(fixture.card(QStringLiteral("Sign-up form copy")));
    hub.setPage(HubModel::Page::trash);
    TrashPage& trash = *fixture.window->view().trashPage();
    ASSERT_TRUE(waitUntil([&] { return !trash.entries().empty(); }));
    EXPECT_EQ(trash.entries().front().title, QStringLiteral("Sign-up form copy"));
    auto* putBack = trash.findChild<VButton*>(QStringLiteral("hub.trash.restore"));
    ASSERT_TRUE(putBack);
    putBack->click();
    hub.setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(32));
    EXPECT_TRUE(fixture.card(QStringLiteral("Sign-up form copy")));
    EXPECT_FALSE(fixture.state->notice()) << fixture.state->notice().value_or(QString()).toStdString();

    // The screens, looked at by eye.
    fixture.page().verticalScrollBar()->setValue(0);
    for (const auto& [name, theme] : StudioScreens::looks()) {
        if (name != u"midnight" && name != u"mono_white") continue;
        StudioScreens::save(StudioScreens::render(fixture.window.get(), theme, QSize(1280, 820)),
                            QStringLiteral("shots-page-") + name);
    }

    // Select mode counts in the header and selects instead of opening.
    fixture.page().selectButton()->click();
    fixture.card(QStringLiteral("Shot 05"))->click();
    EXPECT_EQ(fixture.page().subtitle(), QStringLiteral("32 shots · 1 selected"));
    EXPECT_TRUE(fixture.card(QStringLiteral("Shot 05"))->isSelected());
    EXPECT_TRUE(fixture.revealed.isEmpty());
    // Two selected shots are something to act on: the carousel card offers them as slides.
    fixture.card(QStringLiteral("Shot 07"))->click();
    EXPECT_EQ(fixture.page().subtitle(), QStringLiteral("32 shots · 2 selected"));
    const auto& offered = hub.shotSuggestions().suggestions();
    ASSERT_TRUE(waitUntil([&] {
        return !offered.empty() && offered.front().detail == QStringLiteral("Turn the 2 selected shots into matching 1:1 slides.");
    }));
    VButton* slides = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        slides = fixture.page().findChild<VButton*>(QStringLiteral("hub.shots.suggest.carousel.go"));
        return slides && slides->isVisible();
    }));
    EXPECT_EQ(slides->text(), QStringLiteral("Make slides"));
    fixture.page().verticalScrollBar()->setValue(0);
    for (const auto& [name, theme] : StudioScreens::looks()) {
        if (name != u"midnight" && name != u"mono_white") continue;
        StudioScreens::save(StudioScreens::render(fixture.window.get(), theme, QSize(1280, 820)),
                            QStringLiteral("shots-selected-") + name);
    }
    fixture.page().selectButton()->click();
    EXPECT_TRUE(hub.shots().selected().isEmpty());
    fixture.card(QStringLiteral("Shot 05"))->click();
    EXPECT_EQ(fixture.revealed.size(), 1); // opening shows the package until the editor comes

}

// The empty page says how to take the shots each filter lists, with the hot keys as the
// application binds them once it has started (the Hub is made before the hot keys are read).
TEST(ShotsPageTest, TheEmptyPageNamesTheHotKeysAndTheTakeShotButton) {
    ShotsWindowFixture fixture;
    fixture.open();
    HubModel& hub = fixture.hub();
    hub.setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(0));
    fixture.window->view().setShortcutLabels({.hud = QStringLiteral("Ctrl+Alt+Super+H"),
                                              .record = QStringLiteral("Ctrl+Alt+Super+R"),
                                              .shotArea = QStringLiteral("Ctrl+Alt+Super+4"),
                                              .shotScrolling = QStringLiteral("Ctrl+Alt+Super+6")});
    const struct {
        ShotLibrary::Filter filter;
        const char* message;
    } cases[] = {
        {ShotLibrary::Filter::all,
         "Press Ctrl+Alt+Super+4 anywhere to shoot an area, or use Take shot above. Shots are "
         "copied to the clipboard and kept here."},
        {ShotLibrary::Filter::scrolling,
         "Press Ctrl+Alt+Super+6 (or pick Scrolling) to capture a whole page by scrolling it."},
        {ShotLibrary::Filter::pinned,
         "Pin a shot (from the capsule, the editor or a card's menu) to float it over every window."},
    };
    for (const auto& c : cases) {
        hub.shots().setFilter(c.filter);
        EXPECT_TRUE(waitUntil([&] { return fixture.page().emptyMessage() == QString::fromUtf8(c.message); }))
            << fixture.page().emptyMessage().toStdString();
    }
    // The home page's recent row follows too.
    hub.shots().setFilter(ShotLibrary::Filter::all);
    HubHomePage& home = *fixture.window->view().homePage();
    hub.setRecentFilter(HubModel::RecentFilter::shots);
    ASSERT_TRUE(waitUntil([&] { return home.recentLine() != nullptr; }));
    EXPECT_EQ(home.recentLine()->text(),
              QStringLiteral("No shots yet. Press Ctrl+Alt+Super+4 anywhere to take one."));
}

TEST(ShotsPageTest, HomePageShowsRecentShots) {
    ShotsWindowFixture fixture;
    fixture.open();
    HubModel& hub = fixture.hub();
    HubHomePage& home = *fixture.window->view().homePage();
    hub.setRecentFilter(HubModel::RecentFilter::shots);
    ASSERT_TRUE(waitUntil([&] { return home.recentLine() != nullptr; }));
    EXPECT_EQ(home.recentLine()->text(), QStringLiteral("No shots yet. Press Ctrl+Shift+4 anywhere to take one."));
    fixture.makeDamaged(QStringLiteral("Broken"));
    for (int i = 0; i < 10; ++i)
        fixture.makeShot({.title = QStringLiteral("Recent %1").arg(i)});
    hub.shots().setFilter(ShotLibrary::Filter::pinned); // the Shots page's filter does not apply here
    hub.shots().reload();
    ASSERT_TRUE(waitUntil([&] { return home.recentShotCards().size() == 8; }));
    EXPECT_EQ(home.recentShotCards().front()->accessibleName(), QStringLiteral("Recent 9"));
    QStringList chips;
    for (VChip* chip : home.recentFilters()->chips())
        chips << chip->objectName();
    EXPECT_EQ(chips, (QStringList{"hub.filter.all", "hub.filter.videos", "hub.filter.guides", "hub.filter.clips",
                                  "hub.filter.shots", "hub.filter.shared"}));
}

// The whole road on the system's own text recognizer: a shot that shows an e-mail address gets
// the blur suggestion, Blur them marks it, Undo takes the mark away again.
TEST(ShotsPageTest, AShotShowingAnEmailIsOfferedABlur) {
    ShotsWindowFixture fixture;
    fixture.open();
    QImage picture(900, 260, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(44);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 40, 820, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Contact: ana.lopez@example.com"));
        painter.drawText(QRect(40, 140, 820, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plan: Business yearly"));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    Shot shot;
    shot.title = QStringLiteral("Account page");
    shot.created = QDateTime::currentDateTimeUtc();
    shot.capture.pixelWidth = picture.width();
    shot.capture.pixelHeight = picture.height();
    const ShotPackage package = ShotStore::create(png, shot, fixture.shotsFolder());
    fixture.makeShot({.title = QStringLiteral("Nothing private")});
    // A shot with numbered steps and a project to take them: the guide's card shows beside the others.
    const ShotPackage steps = fixture.makeShot({.title = QStringLiteral("Checkout steps")});
    Shot stepped = ShotStore::read(steps);
    stepped.annotations.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::step, NRect{0.2, 0.2, 0.05, 0.05}));
    ShotStore::save(stepped, steps);
    fixture.makeProject({.name = QStringLiteral("Onboarding & billing")});
    HubModel& hub = fixture.hub();
    hub.shots().reload();
    hub.setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(3));
    VButton* guide = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        guide = fixture.page().findChild<VButton*>(QStringLiteral("hub.shots.suggest.guide.go"));
        return guide && guide->isVisible();
    })) << "no guide suggestion";
    EXPECT_EQ(guide->text(), QStringLiteral("Add to a guide…"));
    guide->click();
    auto* projects = fixture.page().findChild<QMenu*>(QStringLiteral("hub.shots.suggest.guide.projects"));
    ASSERT_TRUE(projects);
    ASSERT_EQ(projects->actions().size(), 1);
    EXPECT_EQ(projects->actions().front()->text(), QStringLiteral("Onboarding && billing")) << "the name as written";
    projects->close();
    VButton* blur = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        blur = fixture.page().findChild<VButton*>(QStringLiteral("hub.shots.suggest.privacy.go"));
        return blur && blur->isVisible();
    })) << "no blur suggestion";
    const auto privacy = std::find_if(hub.shotSuggestions().suggestions().begin(), hub.shotSuggestions().suggestions().end(),
                                      [](const auto& suggestion) { return suggestion.kind == ShotSuggestions::Kind::privacy; });
    ASSERT_NE(privacy, hub.shotSuggestions().suggestions().end());
    const ShotSuggestions::Suggestion offered = *privacy;
    EXPECT_EQ(offered.shots, std::vector<ShotPackage>{package});
    EXPECT_EQ(offered.detail, QStringLiteral("It shows email addresses. Blur it before sharing."));
    // Nilo's light leads the strip's heading, centred on its line.
    auto* strip = fixture.page().findChild<QWidget*>(QStringLiteral("hub.shots.suggest"));
    ASSERT_TRUE(strip);
    auto* dot = strip->findChild<StudioReactorDot*>();
    ASSERT_TRUE(dot) << "the heading has no reactor dot";
    EXPECT_EQ(dot->dotSize(), 14);
    EXPECT_TRUE(dot->isVisible());
    const QList<VLabel*> labels = strip->findChildren<VLabel*>();
    const auto heading = std::find_if(labels.begin(), labels.end(),
                                      [](const VLabel* label) { return label->text() == u"NILO SUGGESTS"; });
    ASSERT_NE(heading, labels.end());
    EXPECT_LT(dot->geometry().right(), (*heading)->geometry().left());
    EXPECT_NEAR(dot->geometry().center().y(), (*heading)->geometry().center().y(), 1);
    fixture.page().verticalScrollBar()->setValue(0);
    for (const auto& [name, theme] : StudioScreens::looks())
        if (name == u"midnight" || name == u"mono_white" || name == u"retro")
            StudioScreens::save(StudioScreens::render(fixture.window.get(), theme, QSize(1280, 820)),
                                QStringLiteral("shots-suggestion-") + name);

    const Shot before = ShotStore::read(package);
    blur->click();
    const Shot blurred = ShotStore::read(package);
    ASSERT_EQ(blurred.annotations.size(), 1u);
    EXPECT_TRUE(blurred.annotations.front().kind.isRedaction());
    auto* undo = fixture.page().findChild<VButton*>(QStringLiteral("hub.shots.suggest.undo"));
    ASSERT_TRUE(waitUntil([&] { return undo->isVisible(); }));
    undo->click();
    EXPECT_EQ(ShotStore::read(package), before);
    EXPECT_EQ(hub.shotSuggestions().message(), std::optional(QStringLiteral("Undone.")));
}

TEST(ShotsPageTest, TagChoicesListEachSpellingOnceCapitalsFirst) {
    EXPECT_EQ(ShotMenu::tagChoices({"Demo", "Tutorial", "Support", "Internal", "Social"}, {"demo"}),
              (QStringList{"Demo", "Internal", "Social", "Support", "Tutorial", "demo"}));
    EXPECT_EQ(ShotMenu::tagChoices({"Demo", "Social"}, {"Demo"}), (QStringList{"Demo", "Social"}));
}

// Every kind of edit earns a card the "Marked up" badge, and an edit saved in the shot editor
// reaches the card while the editor is still open.
TEST(ShotsPageTest, EveryEditedShotIsMarkedUpAndTheEditorsSaveReachesItsCard) {
    using Known = ShotAnnotation::Kind::Known;
    const auto marked = [](Known kind) {
        return [kind](Shot& shot) { shot.annotations.push_back(ShotAnnotation::mark(kind, {0.2, 0.2, 0.3, 0.3})); };
    };
    const std::vector<std::pair<QString, std::function<void(Shot&)>>> edits{
        {"Arrow", [](Shot& shot) { shot.annotations.push_back(ShotAnnotation::arrow({0.1, 0.1}, {0.6, 0.5}, RGBAColor::coral())); }},
        {"Box", marked(Known::box)},
        {"Step", [](Shot& shot) { shot.annotations.push_back(ShotAnnotation::step({0.4, 0.4}, RGBAColor::coral())); }},
        {"Text", marked(Known::text)},
        {"Highlight", marked(Known::highlight)},
        {"Blur", marked(Known::blur)},
        {"Pixelate", marked(Known::pixelate)},
        {"Spotlight", marked(Known::spotlight)},
        {"Crop", [](Shot& shot) { shot.crop = ShotCrop(NRect{0.1, 0.1, 0.5, 0.5}); }},
        {"Padding", [](Shot& shot) { shot.look = ShotLook(); shot.look->padding = 0.1; }},
    };
    ShotsWindowFixture fixture;
    const ShotPackage plain = fixture.makeShot({.title = QStringLiteral("Plain")});
    for (const auto& [title, edit] : edits) ShotStore::modify(fixture.makeShot({.title = title}), edit);
    fixture.open();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(int(edits.size()) + 1));
    for (const auto& [title, edit] : edits) {
        ShotCard* card = fixture.card(title);
        ASSERT_TRUE(card) << title.toStdString();
        EXPECT_TRUE(card->badges().contains(QStringLiteral("Marked up"))) << title.toStdString();
    }
    ASSERT_TRUE(fixture.card(QStringLiteral("Plain")));
    EXPECT_FALSE(fixture.card(QStringLiteral("Plain"))->badges().contains(QStringLiteral("Marked up")));

    // Marked up in the editor: the card shows it once the edit is saved, the window still open.
    ShotEditorFixture editing;
    ShotEditorWindow window(plain.url, editing.services(), {.library = &fixture.hub().shots()});
    ASSERT_TRUE(pumpUntil([&] { return window.model().original().has_value(); }));
    window.model().add(ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.2, 0.2}), ShotEditorModel::Select::no);
    ASSERT_TRUE(window.model().save(ShotEditorModel::Force::yes));
    EXPECT_TRUE(waitUntil([&] {
        ShotCard* card = fixture.card(QStringLiteral("Plain"));
        return card && card->badges().contains(QStringLiteral("Marked up"));
    })) << "the Hub still shows the shot as it was before the edit";
}

// Keys on a focused card: letters typed over the grid never select or open a shot; in Select mode
// Space toggles the focused card.
TEST(ShotsPageTest, TypedLettersLeaveTheSelectionAloneAndSpaceTogglesInSelectMode) {
    KeyboardActivation::install(*QCoreApplication::instance());
    ShotsWindowFixture fixture;
    fixture.makeShot({.title = QStringLiteral("Invoices")});
    fixture.makeShot({.title = QStringLiteral("Checkout")});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(fixture.shows(2));
    QApplication::setActiveWindow(fixture.window.get());
    ShotLibrary& library = fixture.hub().shots();

    ShotCard* card = fixture.card(QStringLiteral("Invoices"));
    ASSERT_TRUE(card);
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(card, QStringLiteral("invoices"));
    EXPECT_TRUE(fixture.revealed.isEmpty()) << "letters opened the shot";

    fixture.page().selectButton()->click();
    card = fixture.card(QStringLiteral("Invoices"));
    ASSERT_TRUE(card);
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(card, QStringLiteral("checkout"));
    EXPECT_TRUE(library.selected().isEmpty()) << "letters toggled the selection";
    QTest::keyClick(card, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return library.selected().size() == 1; })) << "Space did not select";
    card = fixture.card(QStringLiteral("Invoices"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isSelected());
    if (!card->hasFocus()) card->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(card, QStringLiteral("xyz"));
    EXPECT_EQ(library.selected().size(), 1) << "letters toggled the selection";
    QTest::keyClick(card, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return library.selected().empty(); })) << "Space did not toggle back";
}

} // namespace
} // namespace vistrel
