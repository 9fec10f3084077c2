#pragma once

#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/RecordingState.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// A projects folder, a support folder and a trash of the test's own (VISTREL_PROJECTS,
// VISTREL_SUPPORT_DIR and XDG_DATA_HOME point into a temporary folder while it lives), the app's preferences in memory and an AppState.
struct HubFixture {
    HubFixture();
    ~HubFixture();

    struct NewProject {
        QString name;
        // None: a second after the project made before it, as takes follow one another (stored
        // dates have whole seconds, so projects made within one second would tie).
        std::optional<QDateTime> createdAt;
        QStringList tags;
        RecordingState state = RecordingState::ready;
        double seconds = 42;
        QString title;
        int guideSteps = 0;
        bool captions = false;
        // Words of a transcript, one a second (captions come with them).
        QString spoken;
        QString targetDescription = QStringLiteral("Display 1");
        // A 9:16 look instead of 16:9.
        bool vertical = false;
        // A "thumbnail.jpg" in these colours, newer than the project.
        std::optional<std::pair<QColor, QColor>> thumbnail;
    };
    // A package in the projects folder holding `wanted` as its project; answers its folder.
    QString makeProject(const NewProject& wanted) const;
    // A package whose "project.json" is missing (no bytes) or holds `projectJson`.
    QString makeBroken(const QString& name, const std::optional<QByteArray>& projectJson) const;

    QString projects() const { return temp.filePath(QStringLiteral("Projects")); }
    QString trash() const { return temp.filePath(QStringLiteral("data/Trash")); }

    QTemporaryDir temp;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::unique_ptr<AppState> state;

private:
    mutable QDateTime nextCreated_ = QDateTime::currentDateTimeUtc().addSecs(-30);
    QByteArray oldProjects_;
    QByteArray oldDataHome_;
    QByteArray oldSupport_;
};

class HubView;

// Types `text` into the Hub's search field and waits out the typing pause, until the Hub's search
// holds it.
void typeSearch(HubView& view, const QString& text);

// Processes events until `done` holds, for at most `milliseconds`; false when it never did. The
// organiser works on a lowest-priority thread, which a loaded or sanitized run starves for long
// stretches: the default limit is generous, and a wait that holds ends at once.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 90000);

// Half a second of a screen video ("screen.mov") in the package, white with these lines in large
// black type one under the other, so a frame of it can be read; `typedLater` joins them from
// just past its first half, as text typed during a take does.
void writeScreenVideo(const QString& packageFolder, const QStringList& lines = {}, const QStringList& typedLater = {});

// The projects' names, in order.
QStringList names(const std::vector<LibraryItemRef>& items);

// Lists the library's folder and waits for the outcome.
inline void listNow(LibraryModel& library) {
    bool listed = false;
    const auto connection = QObject::connect(&library, &LibraryModel::listed, [&listed] { listed = true; });
    library.reload();
    ASSERT_TRUE(waitUntil([&] { return listed; }));
    QObject::disconnect(connection);
}

// The folder the Hub's screenshots go to (made on first use).
QString hubScreenshotFolder();

} // namespace vistrel
