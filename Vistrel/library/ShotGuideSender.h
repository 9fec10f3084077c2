#pragma once

#include "VistrelCore/shots/Shot.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// Sends shots' numbered steps to a project's guide: each shot's picture (cropped, with its
// marks, without its look and badges) goes into the project's "guide-shots" folder, then each
// step mark becomes a guide step. A project open in the Studio changes there, as one undo step,
// so the editor and the file never disagree; otherwise the project file changes.
class ShotGuideSender {
public:
    struct Outcome {
        int added = 0;
        std::optional<QString> failure; // what is said after "Couldn't add the steps: "
    };

    // Main thread; the pictures are drawn and written on a worker thread, and `done` runs on
    // `context`'s thread once the project has changed (or not).
    static void send(std::vector<std::pair<Shot, QImage>> shots, const QString& projectFolder, QObject* context,
                     std::function<void(Outcome)> done);
};

} // namespace vistrel
