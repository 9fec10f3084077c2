#pragma once

#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/MaskKeyframe.h"
#include "VistrelCore/project/PrivacyMask.h"
#include "VistrelCore/project/TimeRange.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace vistrel {

// One private item found on a recording: what it is, what was read, when it is on screen and
// where (normalised frame rectangles, origin top left), or when it is said. Lives in memory
// between a scan and the masks made from it.
struct PIIFinding {
    // Seen on screen, or heard in the narration (then it has no positions and no blur hides it).
    enum class Source { screen, speech };

    QUuid id;
    PIIDetector::Kind kind = PIIDetector::Kind::email;
    QString text; // for faces, the scanner's label
    TimeRange range;
    std::vector<MaskKeyframe> positions;
    Source source = Source::screen;

    PIIFinding(PIIDetector::Kind kind, QString text, TimeRange range, std::vector<MaskKeyframe> positions,
               Source source = Source::screen);

    // The finding shown without revealing it; see maskedText(kind, text).
    QString maskedText() const { return maskedText(kind, text); }
    // A face reads "☺︎"; up to four characters become as many bullets; an e-mail address keeps
    // its first character and everything from "@"; up to nine characters keep the first one;
    // anything longer keeps its first two and last two with at most twelve bullets between.
    static QString maskedText(PIIDetector::Kind kind, const QString& text);

    // A blur that hides the finding: each position grown by `margin` (faces by at least a fifth
    // of their size) within the frame, from 0.25 s before to 0.25 s after the finding.
    PrivacyMask makeMask(double margin) const;

    bool operator==(const PIIFinding&) const = default;
};

} // namespace vistrel
