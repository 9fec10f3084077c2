// The Hub model's own rules: the greeting by the hour, the recent row's filters, a card's detail
// line from the project types, and changing the project types with failures told in the notice.

#include "HubFixture.h"

#include "Vistrel/hub/HubModel.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(HubModelTest, TheGreetingFollowsTheHourTheFirstNameAndTheScreenAccess) {
    using Access = HubModel::ScreenAccess;
    const struct {
        QTime time;
        const char* word;
    } hours[] = {{QTime(4, 59), "Good evening"},    {QTime(5, 0), "Good morning"},
                 {QTime(11, 59), "Good morning"},   {QTime(12, 0), "Good afternoon"},
                 {QTime(17, 59), "Good afternoon"}, {QTime(18, 0), "Good evening"}};
    for (const auto& hour : hours)
        EXPECT_EQ(HubModel::greeting(hour.time, QString(), Access::granted),
                  QString::fromUtf8(hour.word) + QStringLiteral(" · systems ready"));
    EXPECT_EQ(HubModel::greeting(QTime(9, 0), QStringLiteral("  Ada  Lovelace"), Access::missing),
              QStringLiteral("Good morning, Ada · screen recording needs permission"));
    EXPECT_EQ(HubModel::greeting(QTime(9, 0), QStringLiteral("   "), Access::granted),
              QStringLiteral("Good morning · systems ready"));
}

TEST(HubModelTest, TheRecentRowShowsEightOfWhatItsFilterLetsThrough) {
    HubFixture fixture;
    for (int i = 0; i < 12; ++i)
        fixture.makeProject({.name = QStringLiteral("Video %1").arg(i, 2, 10, QLatin1Char('0'))});
    fixture.makeProject({.name = QStringLiteral("Tall clip"), .vertical = true});
    fixture.makeProject({.name = QStringLiteral("Tagged clip"), .tags = {QStringLiteral("Social clip")}});
    fixture.makeProject({.name = QStringLiteral("Guide"), .guideSteps = 3});
    fixture.makeProject({.name = QStringLiteral("Empty guide"), .guideSteps = 0});
    HubModel hub(*fixture.state, [folder = fixture.projects()] { return folder; });
    listNow(hub.library());

    using Filter = HubModel::RecentFilter;
    EXPECT_EQ(names(hub.recentItems(Filter::all)).size(), 8);
    EXPECT_EQ(names(hub.recentItems(Filter::clips)), (QStringList{"Tagged clip", "Tall clip"}));
    EXPECT_EQ(names(hub.recentItems(Filter::guides)), QStringList{"Guide"});
    const QStringList videos = names(hub.recentItems(Filter::videos));
    EXPECT_EQ(videos.size(), 8);
    EXPECT_FALSE(videos.contains(QStringLiteral("Tall clip")) || videos.contains(QStringLiteral("Tagged clip")));
    EXPECT_TRUE(hub.recentItems(Filter::shots).empty());
    EXPECT_TRUE(hub.recentItems(Filter::shared).empty());
}

TEST(HubModelTest, TheDetailLineNamesTheUsersOwnTypeBeforeABuiltInOne) {
    HubFixture fixture;
    HubModel hub(*fixture.state, [folder = fixture.projects()] { return folder; });
    ProjectType own = HubModel::newType();
    own.name = QStringLiteral("Release notes");
    ASSERT_TRUE(hub.saveType(own));
    ASSERT_EQ(hub.types().size(), ProjectType::builtIns().size() + 1);
    EXPECT_EQ(hub.type(own.id)->name, QStringLiteral("Release notes"));

    const QString builtIn = ProjectType::builtIns().front().name;
    Project project(QStringLiteral("Take"));
    project.capture.targetDescription = QStringLiteral("Display 1920×1080");
    EXPECT_EQ(hub.detailLine(project), QStringLiteral("Display 1920×1080"));
    project.tags = {builtIn};
    EXPECT_EQ(hub.detailLine(project), builtIn);
    project.tags = {builtIn, QStringLiteral("Release notes")};
    EXPECT_EQ(hub.detailLine(project), QStringLiteral("Release notes"));
}

TEST(HubModelTest, TypeChangesReloadTheListAndFailuresBecomeTheNotice) {
    HubFixture fixture;
    HubModel hub(*fixture.state, [folder = fixture.projects()] { return folder; });
    const size_t builtIns = ProjectType::builtIns().size();
    EXPECT_EQ(hub.types().size(), builtIns);

    const std::optional<ProjectType> copy = hub.duplicateType(ProjectType::builtIns().front());
    ASSERT_TRUE(copy);
    EXPECT_EQ(hub.types().size(), builtIns + 1);
    hub.deleteType(*copy);
    EXPECT_EQ(hub.types().size(), builtIns);

    // A built-in type cannot be saved over.
    EXPECT_FALSE(hub.saveType(ProjectType::builtIns().front()));
    EXPECT_TRUE(fixture.state->notice().has_value());
    EXPECT_EQ(hub.types().size(), builtIns);

    // A store file that cannot be read is never overwritten: the save fails and says so.
    QFile file(ProjectTypeStore().filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    fixture.state->setNotice(std::nullopt);
    EXPECT_FALSE(hub.saveType(HubModel::newType()));
    EXPECT_TRUE(fixture.state->notice().has_value());
}

} // namespace
} // namespace vistrel
