// What the organiser found, on the Hub's cards: the sparkles button and its popover (summary,
// suggested name, suggested tags with keep and remove, apps), the suggested tags beside the own
// ones, a model-written summary asked for when the popover opens, and the best matches of a
// search with why each matched.

#include "HubHomeFixture.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VTag.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/OrganizeDetail.h"
#include "Vistrel/hub/window/OrganizeDetailButton.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/SearchReasonLine.h"
#include "Vistrel/hub/window/SmartSearchResults.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "Vistrel/shotlibrary/ShotLibraryActions.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

OrganizeInfo billingRecord() {
    OrganizeInfo record;
    record.suggestedTitle = QStringLiteral("Invoice settings tour");
    record.autoTags = {"Billing", "login", "Code"};
    record.summary = QStringLiteral("Walks through the billing settings and the invoice history.");
    record.summaryEngine = QStringLiteral("heuristic");
    record.appNames = {"Firefox", "Terminal"};
    return record;
}

// One item, one organiser that knows its record, and the popover's parent window.
struct DetailFixture : HubFixture {
    DetailFixture() {
        take = makeProject({.name = QStringLiteral("Billing demo")});
        OrganizeStore::write(billingRecord(), take);
        organizer.setLibrary({}, {{take, billingRecord()}});
        host.resize(320, 200);
    }
    OrganizeCardItem item(const QString& title, const QStringList& own = {}) {
        return {.packagePath = take,
                .title = title,
                .ownTags = own,
                .accept = [this](const QString& tag) { accepted << tag; },
                .useName = [this](const QString& name) { named << name; }};
    }
    OrganizeDetail* open(OrganizeDetailButton& button) {
        button.open();
        return button.popover();
    }
    static QStringList tagTexts(QWidget* inside) {
        QStringList texts;
        for (VTag* tag : inside->findChildren<VTag*>())
            texts << tag->text();
        return texts;
    }

    QString take;
    Organizer organizer;
    QWidget host;
    QStringList accepted, named;
};

TEST(OrganizeDetailTest, ShowsTheSummaryNameTagsAndAppsAndActsOnThem) {
    DetailFixture fixture;
    auto* button = new OrganizeDetailButton(
        fixture.organizer, fixture.item(QStringLiteral("Billing demo"), {"Login"}), &fixture.host);
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Walks through the billing settings")));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Summary and suggested tags"));
    OrganizeDetail* popover = fixture.open(*button);
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->findChild<QLabel*>(QStringLiteral("organize.summary"))->text(),
              *billingRecord().summary);
    EXPECT_EQ(popover->findChild<VLabel*>(QStringLiteral("organize.suggestedName"))->text(),
              QStringLiteral("Invoice settings tour"));
    EXPECT_EQ(popover->findChild<VButton*>(QStringLiteral("organize.useName"))->accessibleName(),
              QStringLiteral("Rename to Invoice settings tour"));
    EXPECT_EQ(DetailFixture::tagTexts(popover), (QStringList{"Billing", "Code"}))
        << "an own tag in another case is not offered";
    EXPECT_EQ(popover->findChild<VLabel*>(QStringLiteral("organize.apps"))->text(),
              QStringLiteral("Apps: Firefox, Terminal"));

    popover->findChild<VButton*>(QStringLiteral("organize.useName"))->click();
    EXPECT_EQ(fixture.named, QStringList{"Invoice settings tour"});
    popover = fixture.open(*button);
    popover->findChildren<QAbstractButton*>(QStringLiteral("organize.tag.accept")).front()->click();
    EXPECT_EQ(fixture.accepted, QStringList{"Billing"});
    QApplication::processEvents();
    EXPECT_EQ(DetailFixture::tagTexts(popover), QStringList{"Code"}) << "a kept tag leaves the suggestions";

    // Removing a suggestion is for good: it is stored as dismissed and the popover drops it.
    popover->findChildren<QAbstractButton*>(QStringLiteral("organize.tag.remove")).front()->click();
    QApplication::processEvents();
    EXPECT_EQ(OrganizeStore::read(fixture.take)->dismissedTags, QStringList{"Code"});
    EXPECT_TRUE(DetailFixture::tagTexts(popover).isEmpty());
    EXPECT_FALSE(popover->findChild<QWidget*>(QStringLiteral("organize.tags")));
    popover->close();
}

TEST(OrganizeDetailTest, LeavesOutWhatThereIsNothingFor) {
    struct Case {
        const char* what;
        QString title;
        bool summaries = true;
        bool autoTags = true;
        bool noApps = false;
        bool nameRow = true;
        bool tags = true;
    };
    const std::vector<Case> cases = {
        {"a suggested name equal to the name", QStringLiteral("Invoice settings tour"), true, true, false,
         false},
        {"a name that differs only in case", QStringLiteral("invoice settings tour")},
        {"summaries off", QStringLiteral("Billing demo"), false},
        {"suggested tags off", QStringLiteral("Billing demo"), true, false, false, true, false},
        {"no apps", QStringLiteral("Billing demo"), true, true, true},
    };
    for (const Case& each : cases) {
        DetailFixture fixture;
        OrganizerSettings::set(OrganizerSettings::summariesKey, each.summaries);
        OrganizerSettings::set(OrganizerSettings::autoTagsKey, each.autoTags);
        if (each.noApps) {
            OrganizeInfo record = billingRecord();
            record.appNames.clear();
            fixture.organizer.setLibrary({}, {{fixture.take, record}});
        }
        OrganizeDetailButton button(fixture.organizer, fixture.item(each.title), &fixture.host);
        OrganizeDetail* popover = fixture.open(button);
        ASSERT_TRUE(popover) << each.what;
        EXPECT_EQ(bool(popover->findChild<VButton*>(QStringLiteral("organize.useName"))), each.nameRow)
            << each.what;
        EXPECT_EQ(bool(popover->findChild<QWidget*>(QStringLiteral("organize.tags"))), each.tags)
            << each.what;
        EXPECT_EQ(bool(popover->findChild<VLabel*>(QStringLiteral("organize.apps"))), !each.noApps)
            << each.what;
        EXPECT_EQ(bool(popover->findChild<QLabel*>(QStringLiteral("organize.summary"))), each.summaries)
            << each.what;
        if (!each.summaries) {
            EXPECT_EQ(button.toolTip(), QStringLiteral("Summary and suggested tags"));
            EXPECT_EQ(popover->findChild<VLabel*>(QStringLiteral("organize.summary.none"))->text(),
                      QStringLiteral("No summary yet."));
        }
        popover->close();
        OrganizerSettings::set(OrganizerSettings::summariesKey, true);
        OrganizerSettings::set(OrganizerSettings::autoTagsKey, true);
    }

    // Without a record there is no button at all.
    DetailFixture fixture;
    fixture.organizer.setLibrary({}, {});
    OrganizeDetailButton button(fixture.organizer, fixture.item(QStringLiteral("Billing demo")),
                                &fixture.host);
    EXPECT_TRUE(button.isHidden());
    button.open();
    EXPECT_FALSE(button.popover());
}

TEST(OrganizeDetailTest, OpeningAsksTheModelOnceForASummaryAndShowsIt) {
    DetailFixture fixture;
    auto model = std::make_shared<FakeLanguageModel>();
    model->reply = {LanguageModel::Reply::Kind::answer,
                    QStringLiteral("Summary: Shows where invoices and the payment method live.")};
    fixture.organizer.setLanguageModel(model);
    OrganizeDetailButton button(fixture.organizer, fixture.item(QStringLiteral("Billing demo")),
                                &fixture.host);
    OrganizeDetail* popover = fixture.open(button);
    ASSERT_TRUE(waitUntil([&] {
        const QLabel* summary = popover->findChild<QLabel*>(QStringLiteral("organize.summary"));
        return summary && summary->text().startsWith(QStringLiteral("Shows where invoices"));
    }));
    EXPECT_EQ(model->requests.size(), 1u);
    const std::optional<OrganizeInfo> stored = OrganizeStore::read(fixture.take);
    EXPECT_EQ(stored->summaryEngine, QStringLiteral("model"));
    EXPECT_EQ(stored->autoTags, billingRecord().autoTags) << "only the summary changes";
    EXPECT_TRUE(button.toolTip().contains(QStringLiteral("payment method")));

    // A model summary is not asked for again.
    popover->close();
    QApplication::processEvents();
    fixture.open(button);
    fixture.organizer.improveSummary(fixture.take, OrganizeJob::Kind::recording);
    QApplication::processEvents();
    EXPECT_EQ(model->requests.size(), 1u);
}

TEST(OrganizeDetailTest, SuggestedTagsFollowTheOwnOnesOnTheCard) {
    DetailFixture fixture;
    HubModel hub(*fixture.state, [&] { return fixture.projects(); });
    OrganizerSettings::set(OrganizerSettings::enabledKey, false); // the record stays the one given
    listNow(hub.library());
    ASSERT_EQ(hub.library().items().size(), 1u);
    const LibraryItemRef item = hub.library().items().front();
    hub.organizer().setLibrary({}, {{fixture.take, billingRecord()}});
    auto own = std::make_shared<LibraryItem>(*item);
    own->project.tags = {"Login"};
    HubDialogs dialogs;
    ProjectCard card(own, hub, dialogs);
    ASSERT_TRUE(card.tagFlow());
    EXPECT_EQ(card.tagFlow()->tags(), QStringList{"Login"});
    EXPECT_EQ(card.tagFlow()->suggested(), (QStringList{"Billing", "Code"}));
    const QList<VTag*> chips = card.tagFlow()->findChildren<VTag*>();
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[0]->kind(), VTag::Kind::own);
    EXPECT_EQ(chips[1]->kind(), VTag::Kind::suggested);
    EXPECT_EQ(chips[1]->accessibleName(), QStringLiteral("Suggested tag Billing"));
    EXPECT_FALSE(card.organizeButton()->isHidden());

    // A dismissed suggestion leaves the card's row; with suggestions off only own tags show.
    hub.organizer().dismissTag(QStringLiteral("Billing"), fixture.take);
    EXPECT_EQ(card.tagFlow()->suggested(), QStringList{"Code"});
    OrganizerSettings::set(OrganizerSettings::autoTagsKey, false);
    ProjectCard plain(own, hub, dialogs);
    EXPECT_TRUE(plain.tagFlow()->suggested().isEmpty());

    // The suggestion is drawn apart from an own tag: a gold dashed outline.
    AccessibilityFlags flags;
    ThemeStore store(fixture.settings, false, flags);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new VTagFlow({"Login"}, {"Billing"}, &window));
    ThemeContext::follow(&window, ThemeScope::hub, store);
    window.resize(200, 40);
    window.show();
    QApplication::processEvents();
    const QImage picture = window.grab().toImage();
    const QList<VTag*> drawn = window.findChildren<VTag*>();
    ASSERT_EQ(drawn.size(), 2);
    // Along the middle of a tag's top edge: a solid line has no gaps, a dashed one has.
    const auto edge = [&](VTag* tag) {
        // The window's own background, outside every tag.
        const QColor background = picture.pixelColor(QPoint(1, 1) * picture.devicePixelRatio());
        int marks = 0, gaps = 0;
        for (int x = 8; x < tag->width() - 8; ++x) {
            const QColor seen =
                picture.pixelColor(tag->mapTo(&window, QPoint(x, 0)) * picture.devicePixelRatio());
            const int distance = std::abs(seen.red() - background.red()) +
                                 std::abs(seen.green() - background.green()) +
                                 std::abs(seen.blue() - background.blue());
            (distance > 24 ? marks : gaps) += 1;
        }
        return std::pair{marks, gaps};
    };
    const auto [ownMarks, ownGaps] = edge(drawn[0]);
    const auto [suggestedMarks, suggestedGaps] = edge(drawn[1]);
    EXPECT_GT(ownMarks, 0);
    EXPECT_EQ(ownGaps, 0) << "an own tag's outline is solid";
    EXPECT_GT(suggestedMarks, 0);
    EXPECT_GT(suggestedGaps, 0) << "a suggestion's outline is dashed";
    QColor ink = picture.pixelColor(drawn[1]->mapTo(&window, QPoint(drawn[1]->width() / 2, 0)) *
                                    picture.devicePixelRatio());
    for (int x = 8; x < drawn[1]->width() - 8 && ink.red() <= ink.blue(); ++x)
        ink = picture.pixelColor(drawn[1]->mapTo(&window, QPoint(x, 0)) * picture.devicePixelRatio());
    EXPECT_GT(ink.red(), ink.blue()) << "in gold";
}

QByteArray pictureBytes(const QColor& colour) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST(SmartSearchResultsTest, ListTheBestMatchesWithWhyAndOpenThem) {
    HubHomeFixture fixture;
    OrganizerSettings::set(OrganizerSettings::enabledKey, false);
    for (int i = 0; i < 12; ++i)
        fixture.makeProject({.name = QStringLiteral("Take %1").arg(i + 1),
                             .spoken = QStringLiteral("we open the invoice page and check the totals")});
    const QString resume =
        fixture.makeProject({.name = QStringLiteral("Applying"),
                             .spoken = QStringLiteral("my Résumé and a second résumé and RESUME")});
    Shot shot;
    shot.title = QStringLiteral("Quarterly report");
    shot.created = QDateTime::currentDateTimeUtc().addDays(-1);
    shot.capture.pixelWidth = 320;
    shot.capture.pixelHeight = 200;
    QDir().mkpath(ShotStore::folderURL());
    const ShotPackage shotPackage =
        ShotStore::create(pictureBytes(Qt::darkCyan), shot, ShotStore::folderURL());
    fixture.open();
    QStringList shotsOpened;
    ShotLibraryActions::Hooks hooks = fixture.hub().shotActions().hooks();
    hooks.open = [&](const QString& path) { shotsOpened << path; };
    fixture.hub().shotActions().setHooks(hooks);
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().library().search().version() > 0; }));
    SmartSearchResults* smart = fixture.view().homePage()->searchResults()->smartResults();

    const auto subtitle = [&] {
        QStringList texts;
        for (VLabel* label : smart->header()->findChildren<VLabel*>())
            texts << label->text();
        return texts.join(u'|');
    };
    typeSearch(fixture.view(), QStringLiteral("invoice"));
    ASSERT_TRUE(waitUntil([&] { return smart->rows().size() == 5; }));
    EXPECT_EQ(subtitle(), QStringLiteral("Best matches|5 found"));
    EXPECT_FALSE(smart->seeAllButton()->isHidden());
    const SearchHit first = smart->hits().front();
    EXPECT_EQ(first.field, SearchField::spoken);
    const SearchReasonLine* reason = smart->rows().front()->findChild<SearchReasonLine*>();
    EXPECT_TRUE(reason->text().startsWith(QStringLiteral("Said: "))) << reason->text().toStdString();
    const QAbstractButton* firstRow = smart->rows().front();
    smart->seeAllButton()->click();
    EXPECT_EQ(smart->rows().size(), 12);
    EXPECT_EQ(subtitle(), QStringLiteral("Best matches|12 found"));
    EXPECT_TRUE(smart->seeAllButton()->isHidden());

    // Case and diacritics aside, every occurrence stands out.
    typeSearch(fixture.view(), QStringLiteral("resume"));
    ASSERT_TRUE(waitUntil([&] { return smart->rows().size() == 1; }));
    EXPECT_EQ(subtitle(), QStringLiteral("Best matches|1 found"));
    EXPECT_EQ(smart->rows().front(), firstRow) << "the rows are filled again, not made anew";
    const SearchReasonLine* line = smart->rows().front()->findChild<SearchReasonLine*>();
    QStringList emphasised;
    for (const auto& [start, length] : line->emphasised())
        emphasised << line->text().mid(start, length);
    EXPECT_EQ(emphasised, (QStringList{"Résumé", "résumé", "RESUME"})) << line->text().toStdString();
    smart->rows().front()->click();
    EXPECT_EQ(fixture.state->editorToOpen(), SearchDocument::idFor(resume));

    typeSearch(fixture.view(), QStringLiteral("quarterly"));
    ASSERT_TRUE(waitUntil([&] { return smart->rows().size() == 1; }));
    const std::optional<QString> before = fixture.state->editorToOpen();
    smart->rows().front()->click();
    EXPECT_EQ(shotsOpened, QStringList{SearchDocument::idFor(shotPackage.url)});
    EXPECT_EQ(fixture.state->editorToOpen(), before) << "a shot leaves the editor alone";

    typeSearch(fixture.view(), QStringLiteral("zebra"));
    ASSERT_TRUE(waitUntil([&] { return smart->rows().isEmpty(); }));
    EXPECT_EQ(subtitle(), QStringLiteral("Best matches|Nothing found in shots or recordings"));
    EXPECT_TRUE(smart->workingLine()->isHidden()) << "the organiser is off";
}

TEST(SearchReasonLineTest, SizesFollowANewReasonAtAWidthAskedBefore) {
    SearchReasonLine line;
    line.setReason(SearchField::spoken, QStringLiteral("short"), {});
    const int oneRow = line.heightForWidth(120);
    const int shortWidth = line.sizeHint().width();
    line.setReason(SearchField::spoken, QString(QStringLiteral("a much longer excerpt ")).repeated(6), {});
    EXPECT_GT(line.heightForWidth(120), oneRow) << "two rows, not the height kept for the short one";
    EXPECT_GT(line.sizeHint().width(), shortWidth);
}

// The popover, the card with suggested tags and the best matches, in each look, for review by eye.
TEST(OrganizeDetailTest, Screenshots) {
    HubHomeFixture fixture;
    OrganizerSettings::set(OrganizerSettings::enabledKey, false);
    const QString take = fixture.makeProject(
        {.name = QStringLiteral("Billing demo"),
         .tags = {"Demo"},
         .spoken = QStringLiteral("today we open the billing settings and look at the invoice history"),
         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    fixture.makeProject({.name = QStringLiteral("Invoice export"),
                         .spoken = QStringLiteral("export every invoice of march as one file"),
                         .thumbnail = std::pair(QColor("#11998E"), QColor("#38EF7D"))});
    fixture.open();
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().library().search().version() > 0; }));
    fixture.hub().organizer().setLibrary({}, {{take, billingRecord()}});
    typeSearch(fixture.view(), QStringLiteral("invoice"));
    HubSearchResults* results = fixture.view().homePage()->searchResults();
    ASSERT_TRUE(waitUntil(
        [&] { return results->smartResults()->rows().size() == 2 && results->projectCards().size() == 2; }));
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(fixture.window.get(), theme);
        for (ProjectCard* card : results->projectCards())
            waitUntil([card] { return !card->thumbnail()->image().isNull(); }, 3000);
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        const QString stem = hubScreenshotFolder() + QStringLiteral("/organise-%1").arg(lookName);
        EXPECT_TRUE(fixture.view().homePage()->widget()->grab().save(stem + QStringLiteral("-results.png")));
        ProjectCard* card = results->projectCards().front()->item()->package.url == take
                                ? results->projectCards().front()
                                : results->projectCards().back();
        ASSERT_FALSE(card->organizeButton()->isHidden());
        EXPECT_TRUE(card->grab().save(stem + QStringLiteral("-card.png")));
        card->organizeButton()->open();
        OrganizeDetail* popover = card->organizeButton()->popover();
        ASSERT_TRUE(popover);
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        EXPECT_TRUE(popover->grab().save(stem + QStringLiteral("-popover.png")));
        popover->close();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace vistrel
