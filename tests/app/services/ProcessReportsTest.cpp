// The reports the process writes about itself: a crash report from a child that dies of a bad
// memory access, hang reports while the main thread stops answering, and the writer under both,
// which must turn any bytes into valid JSON.

#include "Vistrel/services/CrashReporter.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/services/HangWatchdog.h"
#include "Vistrel/services/ReportContext.h"
#include "Vistrel/services/ReportWriter.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

QStringList reportsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("diagnostic-*.json")}, QDir::Files, QDir::Name);
}

QJsonObject readReport(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

bool anyContains(const QJsonArray& lines, const QString& part) {
    for (const QJsonValue& line : lines)
        if (line.toString().contains(part)) return true;
    return false;
}

const QString kWindow = QStringLiteral("vistrel::StudioWindow \"studio\" — 見本\t");

// The child's whole life: the user's opt-in on, a window and a log line to report, then a write
// to an address no program owns.
[[noreturn]] void crashWithReportsOn(const QString& folder) {
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    static Diagnostics diagnostics(folder, std::make_shared<InMemorySettingsSuite>(), Diagnostics::Reporting::thisProcess);
    diagnostics.setWindowList([] { return QStringList{kWindow}; });
    diagnostics.setOptIn(true);
    qWarning("about to touch address 8");
    volatile std::uintptr_t address = 8;
    *reinterpret_cast<volatile int*>(address) = 1;
    std::abort();
}

constexpr char kFolderVariable[] = "VISTREL_TEST_CRASH_FOLDER";

TEST(ProcessReports, ChildKilledByBadMemoryAccessLeavesACrashReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from the top: it takes the parent's folder from the environment.
    std::optional<QTemporaryDir> made;
    if (!qEnvironmentVariableIsSet(kFolderVariable)) {
        made.emplace();
        qputenv(kFolderVariable, made->path().toLocal8Bit());
    }
    const QString folder = qEnvironmentVariable(kFolderVariable);
    // In a checked build the address sanitizer would take the fault before our handler does.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":") + "handle_segv=0");
    EXPECT_EXIT(crashWithReportsOn(folder), ::testing::KilledBySignal(SIGSEGV), "");
    qputenv("ASAN_OPTIONS", sanitizerOptions);
    qunsetenv(kFolderVariable);

    const QStringList reports = reportsIn(folder);
    ASSERT_EQ(reports.size(), 1) << reports.join(u' ').toStdString();
    const QJsonObject report = readReport(folder + u'/' + reports.front());
    EXPECT_EQ(report[u"kind"].toString(), QStringLiteral("crash"));
    EXPECT_EQ(report[u"signal"].toString(), QStringLiteral("SIGSEGV"));
    EXPECT_EQ(report[u"address"].toString(), QStringLiteral("0x8"));
    EXPECT_EQ(report[u"thread"].toString(), QStringLiteral("main"));
    EXPECT_EQ(report[u"version"].toString(), QStringLiteral("9.8.7"));
    EXPECT_TRUE(report[u"build"].toString().startsWith(QStringLiteral("Qt ")));
    EXPECT_EQ(report[u"windows"].toArray(), QJsonArray{kWindow});
    EXPECT_TRUE(anyContains(report[u"log"].toArray(), QStringLiteral("warning: about to touch address 8")));
    const QJsonArray frames = report[u"frames"].toArray();
    EXPECT_GE(frames.size(), 3);
    EXPECT_TRUE(anyContains(frames, QStringLiteral("app_tests"))) << QJsonDocument(frames).toJson().toStdString();
}

TEST(ProcessReports, MainThreadThatStopsAnsweringGetsOneReportPerHang) {
    QTemporaryDir folder;
    ReportContext::setProgram(QStringLiteral("9.8.7"), QStringLiteral("test build"));
    std::atomic<int> written{0};
    HangWatchdog watchdog({.folder = folder.path(), .after = 1s, .written = [&written] { ++written; }});
    // Blocks this, the main thread, until `done` (or a minute has passed).
    const auto blockUntil = [](auto done) {
        const QDeadlineTimer limit(60s);
        while (!done() && !limit.hasExpired()) std::this_thread::sleep_for(20ms);
    };

    blockUntil([&] { return watchdog.reportsWritten() >= 1; });
    ASSERT_EQ(watchdog.reportsWritten(), 1);
    // The same hang goes on while the watchdog looks a few more times: no second report.
    const std::int64_t looked = watchdog.looks();
    blockUntil([&] { return watchdog.looks() >= looked + 4; });
    EXPECT_EQ(reportsIn(folder.path()).size(), 1);

    // The thread answers again, then hangs again.
    const int beats = watchdog.beats();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.beats() > beats; }, 30000));
    blockUntil([&] { return watchdog.reportsWritten() >= 2; });
    EXPECT_EQ(reportsIn(folder.path()).size(), 2);
    EXPECT_EQ(written.load(), 2);

    const QJsonObject report = readReport(folder.filePath(reportsIn(folder.path()).front()));
    EXPECT_EQ(report[u"kind"].toString(), QStringLiteral("hang"));
    EXPECT_GE(report[u"milliseconds"].toInt(), 1000);
    EXPECT_EQ(report[u"version"].toString(), QStringLiteral("9.8.7"));
    const QJsonArray frames = report[u"frames"].toArray();
    // Where the main thread stood: asleep in this test.
    EXPECT_GE(frames.size(), 3);
    EXPECT_TRUE(anyContains(frames, QStringLiteral("app_tests"))) << QJsonDocument(frames).toJson().toStdString();
}

TEST(ProcessReports, WrittenTextIsValidJsonWhateverTheBytes) {
    struct Case {
        QByteArray bytes;
        QString read;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("plain")},
        {"quote \" backslash \\ tab \t newline \n", QStringLiteral("quote \" backslash \\ tab \t newline \n")},
        {"\x01\x1f\x7f", QStringLiteral("\x01\x1f\x7f")},
        {QStringLiteral("見本 ✓ 😀").toUtf8(), QStringLiteral("見本 ✓ 😀")},
        // A character cut short, a stray continuation byte, an overlong form and an encoded surrogate.
        {"cut \xe8\xa6", QStringLiteral("cut \ufffd\ufffd")},
        {"stray \x80 byte", QStringLiteral("stray \ufffd byte")},
        {"overlong \xc0\xaf", QStringLiteral("overlong \ufffd\ufffd")},
        {"surrogate \xed\xa0\x80", QStringLiteral("surrogate \ufffd\ufffd\ufffd")},
    };
    for (const Case& test : cases) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        {
            ReportWriter::Out out(file.handle());
            out.raw("[").string(test.bytes.constData(), std::size_t(test.bytes.size())).raw(",").number(-42);
            out.raw(",\"").hex(0xdeadbeef).raw("\"]");
        }
        file.seek(0);
        QJsonParseError error{};
        const QJsonArray read = QJsonDocument::fromJson(file.readAll(), &error).array();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << test.bytes.toStdString();
        EXPECT_EQ(read.at(0).toString(), test.read) << test.bytes.toStdString();
        EXPECT_EQ(read.at(1).toInt(), -42);
        EXPECT_EQ(read.at(2).toString(), QStringLiteral("0xdeadbeef"));
    }
}

} // namespace
} // namespace vistrel
