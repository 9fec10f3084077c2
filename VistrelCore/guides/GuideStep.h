#pragma once

#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// One numbered instruction of a guide, at a moment of the recording.
struct GuideStep {
    QUuid id = newId();
    double time = 0;                  // seconds of source time
    std::optional<NPoint> marker;     // the clicked point
    std::optional<NRect> highlight;   // the frame of the element under the click
    QString title;                    // may hold **bold** spans
    QString detail;
    std::vector<NRect> redactions;    // areas the export pixelates
    bool zoomed = true;               // the exported picture is cropped around the marker
    std::optional<QString> image;     // a picture file in the package replacing the recorded frame
    std::optional<QString> control;   // the clicked element's role ("AXPopUpButton"), when known
    std::optional<NRect> window;      // the application window on top under the click, when known
    std::optional<QString> place;     // the title of the page or dialog that window showed, when known

    GuideStep() = default;
    // A new step with a fresh id, no redactions, zoomed, and no picture of its own.
    GuideStep(double time, std::optional<NPoint> marker, std::optional<NRect> highlight, QString title, QString detail)
        : time(time), marker(marker), highlight(highlight), title(std::move(title)), detail(std::move(detail)) {}

    bool operator==(const GuideStep&) const = default;

    // Every key is read on its own and falls back; fails only when `value` is not an object.
    // The time clamps to 0...10,000,000 s and an empty image name counts as none.
    static std::optional<GuideStep> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const GuideStep& s, size_t seed = 0) {
    return qHashMulti(seed, s.id, s.time + 0.0, s.marker.has_value(), s.marker.value_or(NPoint{}), s.highlight.has_value(),
                      s.highlight.value_or(NRect{}), s.title, s.detail,
                      qHashRange(s.redactions.begin(), s.redactions.end()), s.zoomed, s.image.has_value(),
                      s.image.value_or(QString()), s.control.value_or(QString()), s.window.has_value(),
                      s.window.value_or(NRect{}), s.place.value_or(QString()));
}

} // namespace vistrel
