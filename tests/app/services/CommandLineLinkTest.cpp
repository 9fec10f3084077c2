// The `vistrel` command's link in ~/.local/bin and the MCP settings that name the tool.

#include "Vistrel/services/CommandLineLink.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

TEST(CommandLineLinkTest, LinksTheToolReplacingWhatWasThereAndMakingTheFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A path a shell would read as syntax.
    const QString tool = home.filePath(QStringLiteral("it's \"my\" $(touch x) app\\bin/vistrel"));
    struct Case {
        const char* what;
        // Makes what is there before; none leaves even the folder out.
        std::function<void(const QString&)> before;
    };
    const std::vector<Case> cases = {
        {"no folder yet", {}},
        {"an old link", [](const QString& link) { QFile::link(QStringLiteral("/nowhere/vistrel"), link); }},
        {"a plain file",
         [](const QString& link) {
             QFile file(link);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("old");
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString link = home.filePath(QStringLiteral("case%1/.local/bin/vistrel").arg(n++));
        if (c.before) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
            c.before(link);
        }
        const CommandLineLink::Result result = CommandLineLink::install(tool, link);
        EXPECT_EQ(result.outcome, CommandLineLink::Outcome::installed) << c.what;
        EXPECT_EQ(result.message, QStringLiteral("Installed: ") + link) << c.what;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.what;
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), tool) << c.what;
        EXPECT_EQ(QDir(QFileInfo(link).path())
                      .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("vistrel")})
            << c.what << ": no staging link left behind";
    }
}

TEST(CommandLineLinkTest, AFolderInTheWayIsReportedAndKept) {
    QTemporaryDir home;
    const QString link = home.filePath(QStringLiteral("bin/vistrel"));
    ASSERT_TRUE(QDir().mkpath(link + QStringLiteral("/inside")));
    const CommandLineLink::Result result =
        CommandLineLink::install(QStringLiteral("/opt/vistrel/vistrel"), link);
    EXPECT_EQ(result.outcome, CommandLineLink::Outcome::failed);
    EXPECT_EQ(result.message, QStringLiteral("Not installed. You can run /opt/vistrel/vistrel directly."));
    EXPECT_TRUE(QFileInfo(link + QStringLiteral("/inside")).isDir());
}

TEST(CommandLineLinkTest, TheMCPConfigIsValidJSONForAnyPath) {
    for (const QString& tool :
         {QStringLiteral("/usr/bin/vistrel"), QStringLiteral("/home/a \"b\"/c\\d/it's/vistrel"),
          QStringLiteral("/tmp/%1 %2/\n/vistrel")}) {
        const QString text = CommandLineLink::mcpConfig(tool);
        EXPECT_EQ(text.count(u'\n'), 4) << "five lines";
        EXPECT_FALSE(text.endsWith(u'\n'));
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        const QJsonObject server = document.object()[u"mcpServers"].toObject()[u"vistrel"].toObject();
        EXPECT_EQ(server[u"command"].toString(), tool);
        EXPECT_EQ(server[u"args"].toArray(), QJsonArray{QStringLiteral("mcp")});
    }
    EXPECT_EQ(CommandLineLink::mcpConfig(QStringLiteral("/usr/bin/vistrel")),
              QStringLiteral(
                  "{\n  \"mcpServers\": {\n    \"vistrel\": { \"command\": \"/usr/bin/vistrel\", \"args\": "
                  "[\"mcp\"] }\n  }\n}"));
}

} // namespace
} // namespace vistrel
