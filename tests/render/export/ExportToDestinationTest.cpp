#include "Render/export/ExportToDestination.h"

#include "Render/export/ExportDestination.h"
#include "Render/export/ExportError.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

class ExportToDestinationTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString root = QDir(temp.path()).canonicalPath();
    QString destination = root + "/Demo.mp4";
    std::vector<double> seen;
    ExportProgress progress{[this](double fraction) { seen.push_back(fraction); }};

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries() const {
        return QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A writer that renders "new" into the partial file in two steps, then behaves as `ending`.
    Exporter::PartialWriter writer(std::function<void()> ending = {}) {
        return [this, ending](const QString& partial) {
            EXPECT_EQ(QFileInfo(partial).path(), root);
            EXPECT_TRUE(QFileInfo(partial).fileName().startsWith(u'.'));
            EXPECT_EQ(QFileInfo(partial).size(), 0); // created for this export alone
            progress.report(0.5);
            write(partial, "new");
            progress.report(1.0);
            if (ending) ending();
            return std::vector<QString>{"The GIF was reduced."};
        };
    }
};

} // namespace

TEST_F(ExportToDestinationTest, FinishedFileReplacesTheOldOneAndReportsOneOnce) {
    write(destination, "old");
    const ExportResult result = Exporter::exportToDestination(root + "/./Demo.mp4", writer(), progress);
    EXPECT_EQ(result, (ExportResult{root + "/./Demo.mp4", {"The GIF was reduced."}}));
    EXPECT_EQ(read(destination), "new");
    EXPECT_EQ(entries(), QStringList{"Demo.mp4"});
    EXPECT_EQ(seen, (std::vector<double>{0.5, 0.99, 1.0}));
    EXPECT_NO_THROW(Exporter::Destination::claim(destination)); // released
}

TEST_F(ExportToDestinationTest, FailureOrCancellationLeavesNoFilesAndTheOldFileUntouched) {
    std::stop_source stop;
    const struct {
        const char* what;
        Exporter::PartialWriter write;
        std::stop_token token;
    } cases[] = {
        {"fails before writing",
         [](const QString&) -> std::vector<QString> { throw ExportError::emptyEdit(); },
         {}},
        {"fails after writing", writer([] { throw ExportError::emptyEdit(); }), {}},
        {"cancelled while writing", writer([] { throw CancellationError(); }), {}},
        {"cancelled after the file was complete", writer([&] { stop.request_stop(); }), stop.get_token()},
        {"writes nothing", [](const QString&) { return std::vector<QString>{}; }, {}},
    };
    for (const bool oldFile : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (oldFile ? " over an old file" : ""));
            QFile::remove(destination);
            if (oldFile) write(destination, "old");
            seen.clear();
            EXPECT_ANY_THROW(Exporter::exportToDestination(destination, c.write, progress, c.token));
            EXPECT_EQ(entries(), oldFile ? QStringList{"Demo.mp4"} : QStringList{});
            EXPECT_EQ(read(destination), oldFile ? QByteArray("old") : QByteArray());
            EXPECT_TRUE(seen.empty() || seen.back() <= 0.99);
            EXPECT_NO_THROW(Exporter::Destination::claim(destination)); // released at once
        }
    }
}

TEST_F(ExportToDestinationTest, ErrorsPassThroughUnchanged) {
    try {
        Exporter::exportToDestination(destination, writer([] { throw ExportError::gifTooLong(75, 60); }),
                                      progress);
        FAIL();
    } catch (const ExportError& error) {
        EXPECT_EQ(error, ExportError::gifTooLong(75, 60));
    }
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(Exporter::exportToDestination(destination, writer(), progress, stop.get_token()),
                 CancellationError);
    EXPECT_THROW(Exporter::exportToDestination(
                     destination, [](const QString&) { return std::vector<QString>{}; }, progress),
                 VistrelError);
}

TEST_F(ExportToDestinationTest, RefusedClaimWritesNothing) {
    bool called = false;
    const auto held = Exporter::Destination::claim(destination);
    EXPECT_THROW(Exporter::exportToDestination(
                     destination,
                     [&](const QString&) {
                         called = true;
                         return std::vector<QString>{};
                     },
                     progress),
                 ExportError);
    EXPECT_FALSE(called);
    EXPECT_TRUE(seen.empty());
}
