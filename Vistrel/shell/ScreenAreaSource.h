#pragma once

// Lets the user pick an area of the screen and gives its picture. Main thread only.

#include <QImage>
#include <QString>

#include <functional>

namespace vistrel {

class ScreenAreaSource {
public:
    struct Outcome {
        enum class Kind { picked, cancelled, failed };
        Kind kind = Kind::cancelled;
        QImage image;  // picked
        QString error; // failed: why the area couldn't be read
    };

    virtual ~ScreenAreaSource() = default;
    // Whether a screenshot is being taken right now.
    virtual bool isBusy() const = 0;
    // Shows the area selector; `done` runs on the main thread with the outcome.
    virtual void pickArea(std::function<void(Outcome)> done) = 0;
};

} // namespace vistrel
