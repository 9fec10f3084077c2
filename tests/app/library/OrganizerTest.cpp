// The background organiser: a new take is named, tagged and summed up by itself and found by
// what was said and shown; a name the user gave is never replaced; a tag dismissed while a job
// runs stays dismissed; work waits for power, a take, an export and the user's pause.

#include "tests/app/hub/HubFixture.h"

#include "Render/platform/testing/FakeTextRecognizer.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/hub/window/OrganizeMenuItems.h"
#include "Vistrel/hub/window/OrganizeStatusPill.h"
#include "Vistrel/library/OrganizeJob.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/platform/testing/FakePowerSource.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "Vistrel/services/TakeActivity.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vistrel {
namespace {

const QString kDefaultName = QStringLiteral("Recording 19 Dec 2026 13:49:47");

std::vector<TextRecognizer::Line> billingScreen() {
    return {FakeTextRecognizer::line(QStringLiteral("Billing settings"), QRectF(0.1, 0.08, 0.5, 0.08)),
            FakeTextRecognizer::line(QStringLiteral("Invoice history and payment method"),
                                     QRectF(0.1, 0.3, 0.6, 0.04))};
}

// Answers like FakeTextRecognizer, but only once the test opens the gate.
class GatedRecognizer : public TextRecognizer {
public:
    std::vector<Line> recognize(const QImage&) override {
        entered = true;
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        return billingScreen();
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    std::atomic<bool> entered = false;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

class FakeTakeActivity : public TakeActivity {
public:
    bool isTakeRunning() const override { return running; }
    void set(bool on) {
        running = on;
        emit takeRunningChanged(on);
    }
    bool running = false;
};

bool organised(LibraryModel& library) {
    return library.search().version() > 0 && library.search().waiting() == 0;
}

TEST(OrganizerTest, ATakeWithSpeechAndScreenTextIsNamedTaggedSummedUpAndFound) {
    HubFixture fixture;
    const QString take =
        fixture.makeProject({.name = kDefaultName,
                             .seconds = 0.5,
                             .spoken = QStringLiteral("today we reconcile the march invoices")});
    writeScreenVideo(take);
    auto recognizer = std::make_shared<FakeTextRecognizer>(billingScreen());
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer([recognizer] { return recognizer; });
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return organised(library); }));

    const std::optional<OrganizeInfo> record = OrganizeStore::read(take);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->autoTags.contains(QStringLiteral("Billing")))
        << record->autoTags.join(u',').toStdString();
    EXPECT_TRUE(record->summary && !record->summary->isEmpty());
    EXPECT_EQ(record->summaryEngine, QStringLiteral("heuristic"));
    ASSERT_TRUE(record->suggestedTitle);
    EXPECT_TRUE(record->renamed);
    const QString smartName = ProjectPackage(take).load().name;
    EXPECT_EQ(smartName, *record->suggestedTitle);
    EXPECT_FALSE(OrganizeNames::isDefaultName(smartName));
    ASSERT_EQ(library.items().size(), 1u);
    const QString listed = library.items().front()->package.url;
    EXPECT_EQ(library.search().organizer().info(listed), record);

    // A spoken word and a word on screen both find the take.
    for (const auto& [word, field] : {std::pair{QStringLiteral("reconcile"), SearchField::spoken},
                                      std::pair{QStringLiteral("payment"), SearchField::text}}) {
        const std::optional<SearchHit> hit = library.search().hit(listed, word);
        ASSERT_TRUE(hit) << word.toStdString();
        EXPECT_TRUE(hit->field == field || hit->field == SearchField::summary) << word.toStdString();
    }

    // The user's own name stays through organising everything again.
    Project project = ProjectPackage(take).load();
    project.rename(QStringLiteral("Month-end close"));
    ProjectPackage(take).save(project);
    const int calls = recognizer->calls();
    library.search().organizer().reorganizeAll();
    ASSERT_TRUE(waitUntil([&] { return recognizer->calls() > calls && organised(library); }));
    EXPECT_EQ(ProjectPackage(take).load().name, QStringLiteral("Month-end close"));
    EXPECT_TRUE(OrganizeStore::read(take)->renamed);
}

// The application ended after the record was stored and before the take was renamed: the record
// holds the name, unapplied, and its stamp is current. The next listing finishes the rename.
TEST(OrganizerTest, ANameStoredButNeverGivenIsGivenOnTheNextRun) {
    HubFixture fixture;
    const QString take = fixture.makeProject(
        {.name = kDefaultName, .seconds = 0.5, .spoken = QStringLiteral("today we reconcile the march invoices")});
    writeScreenVideo(take);
    FakeTextRecognizer recognizer(billingScreen());
    const OrganizeJob job{OrganizeJob::Kind::recording, take, {}};
    const OrganizeJob::Outcome cut = job.run({.recognizer = [&recognizer]() -> TextRecognizer* { return &recognizer; }});
    ASSERT_TRUE(cut.smartName);
    const std::optional<OrganizeInfo> before = OrganizeStore::read(take);
    ASSERT_TRUE(before && before->suggestedTitle);
    ASSERT_FALSE(before->renamed);
    ASSERT_EQ(ProjectPackage(take).load().name, kDefaultName);

    LibraryModel library([&] { return fixture.projects(); });
    auto reader = std::make_shared<FakeTextRecognizer>(billingScreen());
    library.search().setRecognizer([reader] { return reader; });
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return ProjectPackage(take).load().name != kDefaultName && organised(library); }));
    EXPECT_EQ(ProjectPackage(take).load().name, *before->suggestedTitle);
    EXPECT_TRUE(OrganizeStore::read(take)->renamed);
    EXPECT_EQ(reader->calls(), 0) << "the content was read already";
}

// Two takes of the same thing get the same suggestion: the names they are given still differ, and
// their numbers count only the takes that are still there.
TEST(OrganizerTest, TakesOfTheSameThingAreNamedApart) {
    HubFixture fixture;
    QStringList takes;
    for (int take = 0; take < 2; ++take) {
        takes << fixture.makeProject({.name = kDefaultName,
                                      .seconds = 0.5,
                                      .spoken = QStringLiteral("today we reconcile the march invoices")});
        writeScreenVideo(takes.back());
    }
    auto recognizer = std::make_shared<FakeTextRecognizer>(billingScreen());
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer([recognizer] { return recognizer; });
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return organised(library); }));
    const std::optional<OrganizeInfo> record = OrganizeStore::read(takes[0]);
    ASSERT_TRUE(record && record->suggestedTitle);
    QStringList names = {ProjectPackage(takes[0]).load().name, ProjectPackage(takes[1]).load().name};
    names.sort();
    EXPECT_EQ(names, (QStringList{*record->suggestedTitle, *record->suggestedTitle + QStringLiteral(" 2")}));

    // The numbers do not skip: once "… 2" is gone, the next take of the same thing is "… 2".
    const QString second = ProjectPackage(takes[0]).load().name == names[1] ? takes[0] : takes[1];
    ASSERT_TRUE(QDir(second).removeRecursively());
    const QString third = fixture.makeProject(
        {.name = kDefaultName, .seconds = 0.5, .spoken = QStringLiteral("today we reconcile the march invoices")});
    writeScreenVideo(third);
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return ProjectPackage(third).load().name != kDefaultName && organised(library); }));
    EXPECT_EQ(ProjectPackage(third).load().name, *record->suggestedTitle + QStringLiteral(" 2"));
}

TEST(OrganizerTest, TheSystemRecognizerReadsTheWordsOnScreenOfANewTake) {
    if (!TextRecognizer::system()) GTEST_SKIP() << "no text recognizer on this machine";
    HubFixture fixture;
    const QString take =
        fixture.makeProject({.name = kDefaultName,
                             .seconds = 0.5,
                             .spoken = QStringLiteral("let us walk through the quarterly numbers")});
    // A word typed on screen later in the take is found as the words shown from the start are.
    writeScreenVideo(take, {QStringLiteral("Quarterly forecast"), QStringLiteral("Regional revenue")},
                     {QStringLiteral("Marmalade")});
    LibraryModel library([&] { return fixture.projects(); }); // with the system's recognizer
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return organised(library); }, 30000));
    const QString listed = library.items().front()->package.url;
    for (const auto& [word, field] : {std::pair{QStringLiteral("walk"), SearchField::spoken},
                                      std::pair{QStringLiteral("forecast"), SearchField::text},
                                      std::pair{QStringLiteral("marmalade"), SearchField::text}}) {
        const std::optional<SearchHit> hit = library.search().hit(listed, word);
        ASSERT_TRUE(hit) << word.toStdString();
        EXPECT_TRUE(hit->field == field || hit->field == SearchField::summary ||
                    hit->field == SearchField::title)
            << word.toStdString();
    }
    EXPECT_FALSE(OrganizeNames::isDefaultName(ProjectPackage(take).load().name));
}

TEST(OrganizerTest, TheModelNamesAndSumsUpWhenThereIsOneAndTheSettingsFilterItsWork) {
    HubFixture fixture;
    const QString take =
        fixture.makeProject({.name = kDefaultName, .spoken = QStringLiteral("we set up the login form")});
    auto model = std::make_shared<FakeLanguageModel>();
    model->reply = {
        LanguageModel::Reply::Kind::answer,
        QStringLiteral(
            "Title: Login form setup\nSummary: Sets up the sign-in form step by step.\nTags: Code, Login")};
    OrganizerSettings::set(OrganizerSettings::summariesKey, false);
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer({});
    library.search().organizer().setLanguageModel(model);
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return organised(library); }));
    ASSERT_EQ(model->requests.size(), 1u) << "a title is wanted, so the model is asked with summaries off";
    const std::optional<OrganizeInfo> record = OrganizeStore::read(take);
    ASSERT_TRUE(record);
    EXPECT_EQ(ProjectPackage(take).load().name, QStringLiteral("Login form setup"));
    EXPECT_EQ(record->autoTags.mid(0, 2), (QStringList{"Code", "Login"}));
    EXPECT_FALSE(record->summary) << "summaries are off";
    EXPECT_FALSE(record->summaryEngine);
}

TEST(OrganizerTest, ATagDismissedWhileAJobRunsStaysDismissed) {
    HubFixture fixture;
    const QString take = fixture.makeProject({.name = QStringLiteral("Invoices"), .seconds = 0.5});
    writeScreenVideo(take);
    OrganizeInfo earlier;
    earlier.stamp = QStringLiteral("from an older content");
    earlier.autoTags = {"Billing", "Settings"};
    OrganizeStore::write(earlier, take);

    auto recognizer = std::make_shared<GatedRecognizer>();
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer([recognizer] { return recognizer; });
    Organizer& organizer = library.search().organizer();
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return recognizer->entered.load(); }));
    EXPECT_EQ(organizer.phase(), Organizer::Phase::running);
    organizer.dismissTag(QStringLiteral("Billing"), take); // while the job holds its analysis
    EXPECT_EQ(organizer.suggestedTags(take, {}), QStringList{"Settings"});
    recognizer->open();
    ASSERT_TRUE(waitUntil([&] { return organised(library); }));

    const std::optional<OrganizeInfo> record = OrganizeStore::read(take);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->autoTags.contains(QStringLiteral("Billing"))) << "the job suggested it again";
    EXPECT_EQ(record->dismissedTags, QStringList{"Billing"});
    EXPECT_FALSE(organizer.suggestedTags(take, {}).contains(QStringLiteral("Billing")));
    const std::optional<SearchHit> hit =
        library.search().hit(library.items().front()->package.url, QStringLiteral("billing"));
    EXPECT_TRUE(!hit || hit->field != SearchField::autoTag) << "the index leaves the dismissed tag out";
}

TEST(OrganizerTest, WorkWaitsForPowerATakeAnExportAndThePauseAndGoesOnAfter) {
    HubFixture fixture;
    const QString first = fixture.makeProject({.name = QStringLiteral("One")});
    const QString second = fixture.makeProject({.name = QStringLiteral("Two")});
    auto power = std::make_shared<FakePowerSource>();
    FakeTakeActivity take;
    Organizer organizer;
    organizer.setPowerSource(power);
    organizer.setTakeActivity(&take);
    const auto queueBoth = [&] {
        organizer.setLibrary(
            {{OrganizeJob::Kind::recording, first, QDateTime::currentDateTimeUtc().addSecs(-9)},
             {OrganizeJob::Kind::recording, second, QDateTime::currentDateTimeUtc()}},
            {});
    };
    using Phase = Organizer::Phase;

    power->current = PowerSource::State::battery;
    queueBoth();
    EXPECT_EQ(organizer.phase(), Phase::waitingForPower);
    EXPECT_EQ(organizer.pending(), 2);
    EXPECT_EQ(organizer.total(), 2);
    power->current = PowerSource::State::powerSaver;
    organizer.ensureWorker();
    EXPECT_EQ(organizer.pending(), 2);

    // On mains, a take holds the work back until it ends.
    power->current = PowerSource::State::mains;
    take.set(true);
    organizer.runNow();
    EXPECT_TRUE(OrganizerSettings::onBattery()) << "the choice lasts";
    EXPECT_EQ(organizer.phase(), Phase::waitingForTake);
    EXPECT_EQ(organizer.pending(), 2);
    take.set(false);
    EXPECT_EQ(organizer.phase(), Phase::running);
    organizer.pause();
    EXPECT_EQ(organizer.phase(), Phase::paused);
    ASSERT_TRUE(waitUntil([&] { return organizer.done() == 1; })) << "the job under way ends and counts";
    EXPECT_EQ(organizer.phase(), Phase::paused);
    EXPECT_EQ(organizer.pending(), 1);
    EXPECT_TRUE(OrganizeStore::read(second)) << "newest first";
    EXPECT_FALSE(OrganizeStore::read(first));

    OrganizerSettings::set(OrganizerSettings::enabledKey, false);
    organizer.resume();
    EXPECT_EQ(organizer.phase(), Phase::off);
    EXPECT_EQ(organizer.pending(), 1) << "jobs stay queued while it is off";
    OrganizerSettings::set(OrganizerSettings::enabledKey, true);
    organizer.ensureWorker();
    ASSERT_TRUE(waitUntil([&] { return organizer.phase() == Phase::idle; }));
    EXPECT_EQ(organizer.pending(), 0);
    EXPECT_EQ(organizer.total(), 0);
    EXPECT_TRUE(OrganizeStore::read(first));
}

TEST(OrganizeMenuItemsTest, OfferTheSuggestedTagsAndNameAndRemoveATagForGood) {
    HubFixture fixture;
    const QString take = fixture.makeProject({.name = QStringLiteral("Billing demo")});
    OrganizeInfo record;
    record.autoTags = {"Billing", "login", "Code"};
    record.suggestedTitle = QStringLiteral("Invoice settings tour");
    OrganizeStore::write(record, take);
    Organizer organizer;
    organizer.setLibrary({}, {{take, record}});
    QStringList accepted, named;
    const auto menuFor = [&](const QString& title, const QStringList& own) {
        auto menu = std::make_unique<QMenu>();
        OrganizeMenuItems::add(*menu, organizer,
                               {.packagePath = take,
                                .title = title,
                                .ownTags = own,
                                .accept = [&](const QString& tag) { accepted << tag; },
                                .useName = [&](const QString& name) { named << name; }});
        return menu;
    };
    const auto texts = [](const QMenu& menu) {
        QStringList all;
        for (QAction* action : menu.actions())
            if (!action->isSeparator()) all << action->text();
        return all;
    };

    auto menu = menuFor(QStringLiteral("Billing demo"), {"Login"});
    EXPECT_EQ(texts(*menu), (QStringList{"Suggested tags", "Rename to \u201CInvoice settings tour\u201D"}));
    QMenu* tags = menu->findChild<QMenu*>(QStringLiteral("organize.menu.tags"));
    ASSERT_TRUE(tags);
    EXPECT_EQ(texts(*tags), (QStringList{"Keep \u201CBilling\u201D", "Remove \u201CBilling\u201D",
                                         "Keep \u201CCode\u201D", "Remove \u201CCode\u201D"}))
        << "an own tag in another case is not offered";
    tags->actions()[0]->trigger();
    menu->findChild<QAction*>(QStringLiteral("organize.menu.useName"))->trigger();
    EXPECT_EQ(accepted, QStringList{"Billing"});
    EXPECT_EQ(named, QStringList{"Invoice settings tour"});
    tags->actions()[3]->trigger();
    EXPECT_EQ(OrganizeStore::read(take)->dismissedTags, QStringList{"Code"});

    // Nothing left to suggest: the menu gains nothing.
    EXPECT_TRUE(texts(*menuFor(QStringLiteral("Invoice settings tour"), {"Billing", "Login"})).isEmpty());
    // Renamed away from the name it took: that name is not offered back.
    EXPECT_TRUE(OrganizeStore::read(take)->renamed);
    EXPECT_EQ(texts(*menuFor(QStringLiteral("Signup walkthrough"), {})), QStringList{"Suggested tags"});
    // Nor is a name the organiser gave and the user left.
    record.renamed = true;
    OrganizeStore::write(record, take);
    organizer.setLibrary({}, {{take, record}});
    EXPECT_FALSE(Organizer::offeredName(record, QStringLiteral("Signup walkthrough")));
    record.renamed = false;
    EXPECT_EQ(Organizer::offeredName(record, QStringLiteral("Signup walkthrough")), record.suggestedTitle);
    EXPECT_EQ(Organizer::offeredName(record, QStringLiteral("invoice settings tour")), record.suggestedTitle)
        << "a name in another case is still offered";
    OrganizeStore::write(record, take);
    organizer.setLibrary({}, {{take, record}});
    OrganizerSettings::set(OrganizerSettings::autoTagsKey, false);
    EXPECT_EQ(texts(*menuFor(QStringLiteral("Billing demo"), {})),
              QStringList{"Rename to \u201CInvoice settings tour\u201D"});
}

TEST(OrganizeStatusPillTest, SaysWhereTheOrganiserIsAndOffersOneButton) {
    using Phase = Organizer::Phase;
    struct Case {
        Phase phase;
        int done, total;
        QString sentence;
    };
    const Case cases[] = {
        {Phase::running, 0, 0, {}},
        {Phase::idle, 0, 7, {}},
        {Phase::off, 3, 7, {}},
        {Phase::running, 3, 12, QStringLiteral("Organising 4 of 12…")},
        {Phase::running, 12, 12, QStringLiteral("Organising 12 of 12…")},
        {Phase::running, 0, 1, QStringLiteral("Organising 1 of 1…")},
        {Phase::paused, 0, 5, QStringLiteral("Organising paused · 0 of 5")},
        {Phase::waitingForPower, 2, 5, QStringLiteral("Organising waits for power")},
        {Phase::waitingForTake, 2, 5, QStringLiteral("Organising waits while Vistrel records or exports")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrganizeStatusPill::sentence(c.phase, c.done, c.total), c.sentence)
            << int(c.phase) << c.total;
        EXPECT_EQ(OrganizeStatusPill::isShown(c.phase, c.total), !c.sentence.isEmpty());
    }
}

TEST(OrganizeStatusPillTest, FollowsTheOrganiserAndDrawsInADarkAndALightTheme) {
    HubFixture fixture;
    const QString take = fixture.makeProject({.name = QStringLiteral("Invoices"), .seconds = 0.5});
    writeScreenVideo(take);
    fixture.makeProject({.name = QStringLiteral("Later")});
    auto recognizer = std::make_shared<GatedRecognizer>();
    auto power = std::make_shared<FakePowerSource>();
    Organizer organizer;
    organizer.setRecognizer([recognizer] { return recognizer; });
    organizer.setPowerSource(power);

    AccessibilityFlags flags;
    ThemeStore store(fixture.settings, false, flags);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pill = new OrganizeStatusPill(organizer, &window);
    layout->addWidget(pill);
    ThemeContext::follow(&window, ThemeScope::hub, store);
    window.resize(460, 60);
    window.show();
    EXPECT_TRUE(pill->isHidden()) << "nothing to report";

    const QString folder = vistrel::testpaths::build(u"/screenshots/organiser");
    QDir().mkpath(folder);
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    const auto shoot = [&](const QString& state) {
        for (const auto& [name, options] :
             {std::pair{QStringLiteral("dark"), ThemeOptions{}}, std::pair{QStringLiteral("light"), light}}) {
            store.setOptions(options);
            QApplication::processEvents();
            EXPECT_TRUE(window.grab().save(QStringLiteral("%1/pill-%2-%3.png").arg(folder, state, name)));
        }
    };
    const auto button = [&](const char* name) {
        return pill->findChild<QWidget*>(QString::fromLatin1(name));
    };

    organizer.setLibrary(
        {{OrganizeJob::Kind::recording, take, QDateTime::currentDateTimeUtc()},
         {OrganizeJob::Kind::recording, fixture.projects() + QStringLiteral("/missing.vistrel"),
          QDateTime::currentDateTimeUtc().addSecs(-5)}},
        {});
    ASSERT_TRUE(waitUntil([&] { return recognizer->entered.load(); }));
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->accessibleName(), QStringLiteral("Organising 1 of 2…"));
    EXPECT_TRUE(button("hub.organize.pause")->isVisible());
    shoot(QStringLiteral("running"));

    organizer.pause();
    EXPECT_EQ(pill->accessibleName(), QStringLiteral("Organising paused · 0 of 2"));
    EXPECT_TRUE(button("hub.organize.resume")->isVisible());
    EXPECT_FALSE(button("hub.organize.pause")->isVisible());
    recognizer->open();
    ASSERT_TRUE(waitUntil([&] { return organizer.done() == 1; }));
    EXPECT_EQ(pill->accessibleName(), QStringLiteral("Organising paused · 1 of 2"));
    shoot(QStringLiteral("paused"));

    power->current = PowerSource::State::battery;
    organizer.resume();
    EXPECT_EQ(pill->accessibleName(), QStringLiteral("Organising waits for power"));
    EXPECT_TRUE(button("hub.organize.runNow")->isVisible());
    shoot(QStringLiteral("power"));
    static_cast<QAbstractButton*>(button("hub.organize.runNow"))->click();
    ASSERT_TRUE(waitUntil([&] { return organizer.phase() == Organizer::Phase::idle; }));
    EXPECT_TRUE(OrganizerSettings::onBattery());
    EXPECT_TRUE(pill->isHidden());
}

} // namespace
} // namespace vistrel
