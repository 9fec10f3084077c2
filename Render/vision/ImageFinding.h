#pragma once

#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/NRect.h"

#include <QString>

namespace vistrel {

// A private item seen in one picture: its kind, what was read (a face's label), and where it
// is, normalised over the picture with the origin at the top left.
struct ImageFinding {
    PIIDetector::Kind kind = PIIDetector::Kind::email;
    QString text;
    NRect rect;
    double confidence = 1;

    // The text shown without revealing it.
    QString maskedText() const;

    bool operator==(const ImageFinding&) const = default;
};

} // namespace vistrel
