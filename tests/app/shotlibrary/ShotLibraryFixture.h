#pragma once

#include "../hub/HubFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/hub/LibraryModel.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"
#include "Vistrel/shotlibrary/ShotLibraryActions.h"
#include "Render/platform/TextRecognizer.h"
#include "VistrelCore/shots/ShotCaptureMode.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QColor>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

namespace vistrel {

// Reads the words a picture "shows" from its colour: the fixture paints each shot in one colour,
// and a shot given words gets a colour of its own that this recognizer answers with them.
class ColourTextRecognizer : public TextRecognizer {
public:
    std::vector<Line> recognize(const QImage& image) override;
    void say(const QColor& colour, const QString& words);

private:
    QHash<QRgb, QString> words_;
};

// A Hub fixture with a Shots folder, a shot library over it sharing the project library's
// search, and its actions (copies go to `copied`, reveals to `revealed`).
struct ShotLibraryFixture : HubFixture {
    ShotLibraryFixture();
    ~ShotLibraryFixture();

    struct NewShot {
        QString title;
        QStringList tags;
        ShotCaptureMode mode = ShotCaptureMode::area;
        bool markedUp = false;
        bool pinned = false;
        bool fromProject = false;
        // Words the picture shows.
        QString onScreen;
    };
    // A package in the Shots folder, newer than every one made before.
    ShotPackage makeShot(const NewShot& wanted);
    // A package whose shot.json does not decode.
    ShotPackage makeDamaged(const QString& name);
    QString shotsFolder() const;

    // How long a wait for background work may take: the organiser reads shots on a thread of low
    // priority, which a loaded machine (a parallel run of the whole suite under the sanitizers)
    // may starve for a long while.
    static constexpr int kBackgroundWorkMilliseconds = 120'000;

    // Lists the Shots folder and waits for it.
    void listShots();
    // Waits until `search` (the fixture's own by default) has read the picture of every shot in
    // the Shots folder that decodes and holds what it read.
    bool waitForIndex();
    bool waitForIndex(LibrarySearch& search) const;

    std::shared_ptr<ColourTextRecognizer> recognizer = std::make_shared<ColourTextRecognizer>();
    std::unique_ptr<LibraryModel> projects;
    std::unique_ptr<ShotLibrary> library;
    std::unique_ptr<ShotLibraryActions> actions;
    QStringList opened;
    QStringList copied;
    QStringList revealed;
    QSet<QUuid> pins;

private:
    void age(const ShotPackage& package);
    int made_ = 0;
};

QStringList titles(const std::vector<ShotListing>& listings);

} // namespace vistrel
