#include "Vistrel/services/ShortcutCommand.h"
#include "tests/support/QStringPrinter.h"

#include <QSet>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Action = HotKeys::Action;

TEST(ShortcutCommandTest, EveryActionHasItsOwnNameAndMessageBothWays) {
    QSet<QString> names;
    for (const Action action : HotKeys::allActions) {
        const QString name = ShortcutCommand::name(action);
        EXPECT_FALSE(name.isEmpty());
        names.insert(name);
        EXPECT_EQ(ShortcutCommand::action(name), action) << name.toStdString();
        EXPECT_EQ(ShortcutCommand::fromMessage(ShortcutCommand::message(action)), action) << name.toStdString();
    }
    EXPECT_EQ(names.size(), qsizetype(HotKeys::allActions.size()));
    for (const char* unknown : {"", "Toggle-Recording", "toggle-recording ", "stop", "1"})
        EXPECT_EQ(ShortcutCommand::action(QString::fromUtf8(unknown)), std::nullopt) << unknown;
    for (const char* message : {"toggle-recording", "shortcut:", "shortcut:stop", "vistrel://record/toggle"})
        EXPECT_EQ(ShortcutCommand::fromMessage(QString::fromUtf8(message)), std::nullopt) << message;
}

TEST(ShortcutCommandTest, TheProgramIsQuotedOnlyWhereAShellWouldSplitIt) {
    const struct {
        const char* program;
        const char* command;
    } cases[] = {
        {"/usr/bin/vistrel-app", "/usr/bin/vistrel-app --shortcut shot-area"},
        {"/opt/My Apps/vistrel-app", "'/opt/My Apps/vistrel-app' --shortcut shot-area"},
        {"/home/o'neil/vistrel-app", "'/home/o'\\''neil/vistrel-app' --shortcut shot-area"},
        {"/tmp/$(rm)/vistrel-app", "'/tmp/$(rm)/vistrel-app' --shortcut shot-area"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutCommand::commandLine(QString::fromUtf8(c.program), Action::shotArea), c.command);
}

} // namespace
} // namespace vistrel
