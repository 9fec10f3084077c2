// The library's search: words said, shown on screen and summed up find their projects, ranked by
// the index; a query matches by its words, not as one phrase; the card's subtitle counts; the
// organiser writes each project's record once and reads it again only when the project changes;
// a listing reads a record again only when its file changed.

#include "tests/app/hub/HubFixture.h"

#include "Render/platform/testing/FakeTextRecognizer.h"
#include "Render/vision/OrganizeVision.h"
#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/library/LibrarySearch.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Lists the library and waits until its search has indexed the listing and read every project.
void listAndOrganize(LibraryModel& library) {
    const quint64 before = library.search().version();
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return library.search().version() > before && library.search().waiting() == 0; }));
}

TEST(LibrarySearchTest, WordsSaidShownOnScreenAndSummedUpFindTheirProjects) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Weekly sync"), .spoken = QStringLiteral("now we reconcile the ledger")});
    const QString onScreen = fixture.makeProject({.name = QStringLiteral("Screen take"), .seconds = 0.5});
    writeScreenVideo(onScreen);
    // A record already current for its project is read as it is, not made again.
    const QString summed = fixture.makeProject({.name = QStringLiteral("Month end")});
    OrganizeInfo record;
    record.stamp = OrganizeVision::fingerprint(summed, ProjectPackage(summed).load());
    record.summary = QStringLiteral("Closing the books with the accountant");
    OrganizeStore::write(record, summed);

    auto recognizer = std::make_shared<FakeTextRecognizer>(
        std::vector{FakeTextRecognizer::line(QStringLiteral("Quarterly forecast"), QRectF(0.1, 0.1, 0.5, 0.08))});
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer([recognizer] { return recognizer; });
    listAndOrganize(library);
    EXPECT_EQ(recognizer->calls(), 2); // a third and two thirds into the one half-second screen video

    struct Case {
        QString search;
        QStringList expected;
        SearchField field;
    };
    const Case cases[] = {
        {"reconcile", {"Weekly sync"}, SearchField::spoken},
        {"forecast", {"Screen take"}, SearchField::text},
        {"accountant", {"Month end"}, SearchField::summary},
        {"LEDGER reconcile", {"Weekly sync"}, SearchField::spoken}, // any case, any order
    };
    for (const Case& c : cases) {
        const std::vector<LibraryItemRef> found = library.itemsMatching(c.search, std::nullopt);
        ASSERT_EQ(names(found), c.expected) << c.search.toStdString();
        const std::optional<SearchHit> hit = library.search().hit(found.front()->package.url, c.search);
        ASSERT_TRUE(hit) << c.search.toStdString();
        // The summary the organiser writes may quote the same words; it outranks speech and screen text.
        EXPECT_TRUE(hit->field == c.field || hit->field == SearchField::summary) << c.search.toStdString();
        EXPECT_TRUE(hit->document.fieldText(c.field).contains(c.search.section(u' ', -1), Qt::CaseInsensitive))
            << c.search.toStdString();
    }

    // What was read is kept in the package, so the next listing reads nothing again.
    const std::optional<OrganizeInfo> written = OrganizeStore::read(onScreen);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->text.value_or(QString()).contains(QStringLiteral("Quarterly forecast")));
    EXPECT_EQ(OrganizeStore::read(summed)->summary, record.summary);
    listAndOrganize(library);
    EXPECT_EQ(recognizer->calls(), 2);
    EXPECT_EQ(names(library.itemsMatching(QStringLiteral("forecast"), std::nullopt)), QStringList{"Screen take"});

    // Listing again and again (as while a take is written) reads no record again; a record
    // changed on disk is read again, and only that one.
    const int read = library.search().records().filesRead();
    for (int i = 0; i < 3; ++i) listAndOrganize(library);
    EXPECT_EQ(library.search().records().filesRead(), read);
    OrganizeInfo changed = *OrganizeStore::read(summed);
    changed.summary = QStringLiteral("Closing the books with the auditor, twice");
    OrganizeStore::write(changed, summed);
    listAndOrganize(library);
    EXPECT_EQ(library.search().records().filesRead(), read + 1);
    EXPECT_EQ(names(library.itemsMatching(QStringLiteral("auditor"), std::nullopt)), QStringList{"Month end"});
}

TEST(LibrarySearchTest, AQueryMatchesByItsWordsAndTheIndexRanksTheMatches) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Billing demo"), .tags = {"Support"}});
    fixture.makeProject({.name = QStringLiteral("Admin tour"), .targetDescription = QStringLiteral("Firefox — Console")});
    fixture.makeProject({.name = QStringLiteral("Invoice basics")});
    // Newest, so first in the library's own order; the index puts a title match before it.
    fixture.makeProject({.name = QStringLiteral("Team call"), .spoken = QStringLiteral("open the invoice page")});
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer({});
    listAndOrganize(library);

    struct Case {
        QString search;
        std::optional<QString> tag;
        QStringList expected;
    };
    const Case cases[] = {
        {"find the billing demo", std::nullopt, {"Billing demo"}}, // the words, not the phrase
        {"demo billing", std::nullopt, {"Billing demo"}},
        {"bill", std::nullopt, {"Billing demo"}},                  // the start of a word
        {"console", std::nullopt, {"Admin tour"}},                 // what the card says it recorded
        {"firefox console", std::nullopt, {"Admin tour"}},
        {"invoice", std::nullopt, {"Invoice basics", "Team call"}}, // title before speech
        {"billing", QStringLiteral("Support"), {"Billing demo"}},
        {"billing", QStringLiteral("support"), {}},                // a tag matches exactly
        {"—", std::nullopt, {"Admin tour"}},                       // no words: the text as it is
        {"nothing like it", std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(library.itemsMatching(c.search, c.tag)), c.expected) << c.search.toStdString();
    // A match in the title is not explained again on the card; one in speech is.
    const auto hitFor = [&](const QString& name, const QString& search) {
        for (const LibraryItemRef& item : library.items())
            if (item->project.name == name) return library.search().hit(item->package.url, search);
        return std::optional<SearchHit>();
    };
    EXPECT_EQ(hitFor(QStringLiteral("Invoice basics"), QStringLiteral("invoice"))->field, SearchField::title);
    const std::optional<SearchHit> said = hitFor(QStringLiteral("Team call"), QStringLiteral("invoice"));
    ASSERT_TRUE(said);
    EXPECT_TRUE(said->field == SearchField::spoken || said->field == SearchField::summary);
    EXPECT_EQ(said->document.spoken, QStringLiteral("open the invoice page"));
}

TEST(LibrarySearchTest, ARecordThatCannotBeWrittenIsLeftAsItIsAndNotReadAgain) {
    HubFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Later"), .spoken = QStringLiteral("payroll run")});
    // A record of a newer format (a later version of the app wrote it) is never written over.
    const QByteArray newer = R"({"formatVersion": 2, "organizer": 1, "stamp": "elsewhere"})";
    QFile file(OrganizeStore::fileURL(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(newer);
    file.close();
    LibraryModel library([&] { return fixture.projects(); });
    library.search().setRecognizer({});
    int indexed = 0;
    QObject::connect(&library.search(), &LibrarySearch::indexed, [&indexed] { ++indexed; });
    listAndOrganize(library);
    EXPECT_EQ(names(library.itemsMatching(QStringLiteral("payroll"), std::nullopt)), QStringList{"Later"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), newer);
    file.close();
    const int afterFirst = indexed;
    listAndOrganize(library);
    EXPECT_EQ(indexed, afterFirst + 1); // the listing's own index, and no second reading
}

} // namespace
} // namespace vistrel
