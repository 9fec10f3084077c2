#include "Vistrel/services/Diagnostics.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class DiagnosticsTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    QString folder = root.path() + QStringLiteral("/data/Vistrel/Diagnostics");
    Diagnostics diagnostics{folder, settings};

    void makeFile(const QString& name, qint64 ageSeconds) const {
        QDir().mkpath(folder);
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        file.flush(); // a later flush would stamp the file with the current time again
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }

    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name); }
};

TEST_F(DiagnosticsTest, FolderIsCreatedWithItsParentsWhenAskedFor) {
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(diagnostics.diagnosticsFolder(), folder);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(DiagnosticsTest, OptInDecidesTheSubscriptionAndLaunchPrunesEitherWay) {
    makeFile(QStringLiteral("old.json"), 31 * 24 * 3600);
    diagnostics.launch();
    EXPECT_FALSE(diagnostics.isSubscribed());
    EXPECT_TRUE(files().isEmpty()) << "launch prunes with the opt-in off";

    diagnostics.deliver({"{\"a\":1}"}, QStringLiteral("metrics"));
    EXPECT_TRUE(files().isEmpty()) << "nothing is written while off";

    diagnostics.setOptIn(true);
    diagnostics.setOptIn(true);
    EXPECT_TRUE(diagnostics.isSubscribed());
    EXPECT_EQ(settings->text(Diagnostics::optInKey), QStringLiteral("true"));

    Diagnostics relaunched(folder, settings);
    relaunched.launch();
    EXPECT_TRUE(relaunched.isSubscribed());

    diagnostics.setOptIn(false);
    EXPECT_FALSE(diagnostics.isSubscribed());
    diagnostics.setEnabled(false);
    EXPECT_FALSE(diagnostics.isSubscribed());
}

TEST_F(DiagnosticsTest, EachPayloadBecomesItsOwnFileWithTheBytesUnchanged) {
    diagnostics.setEnabled(true);
    const QList<QByteArray> payloads = {"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"};
    diagnostics.deliver(payloads, QStringLiteral("diagnostic"));

    const QStringList names = files();
    ASSERT_EQ(names.size(), 3);
    QList<QByteArray> contents;
    const QRegularExpression pattern(QStringLiteral("^diagnostic-\\d+-[0-9A-F]{8}\\.json$"));
    for (const QString& name : names) {
        EXPECT_TRUE(pattern.match(name).hasMatch()) << name.toStdString();
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents.append(file.readAll());
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, payloads);
}

TEST_F(DiagnosticsTest, PruneKeepsTheFiftyNewestOfTheLastThirtyDays) {
    for (int index = 0; index < 51; ++index)
        makeFile(QStringLiteral("r%1.json").arg(index, 2, 10, QLatin1Char('0')), 60 * (index + 1));
    makeFile(QStringLiteral("aged.json"), 31 * 24 * 3600);
    makeFile(QStringLiteral("UPPER.JSON"), 40 * 24 * 3600);
    makeFile(QStringLiteral("notes.txt"), 40 * 24 * 3600);
    QFile::link(folder + QStringLiteral("/missing-target"), folder + QStringLiteral("/dangling.json"));

    diagnostics.prune();

    const QStringList left = files();
    EXPECT_TRUE(left.contains(QStringLiteral("r00.json")));
    EXPECT_TRUE(left.contains(QStringLiteral("r49.json")));
    EXPECT_FALSE(left.contains(QStringLiteral("r50.json"))) << "the 51st newest goes though only minutes old";
    EXPECT_FALSE(left.contains(QStringLiteral("aged.json")));
    EXPECT_FALSE(left.contains(QStringLiteral("dangling.json"))) << "an unreadable date counts as the oldest";
    EXPECT_TRUE(left.contains(QStringLiteral("UPPER.JSON")));
    EXPECT_TRUE(left.contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(left.size(), 52);
}

TEST_F(DiagnosticsTest, OldFileAmongFewIsStillPruned) {
    makeFile(QStringLiteral("fresh.json"), 60);
    makeFile(QStringLiteral("stale.json"), 31 * 24 * 3600);
    diagnostics.prune();
    EXPECT_EQ(files(), QStringList{QStringLiteral("fresh.json")});
}

} // namespace
} // namespace vistrel
