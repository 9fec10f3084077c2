#pragma once

#include "VistrelCore/project/MaskKeyframe.h"
#include "VistrelCore/project/PrivacyMask.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace vistrel {

// The kinds of private data the privacy scan looks for.
namespace PIIDetector {
enum class Kind { email, phone, card, secret, iban, ip, money, face, name };
inline constexpr std::array allKinds = {Kind::email, Kind::phone, Kind::card,  Kind::secret, Kind::iban,
                                        Kind::ip,    Kind::money, Kind::face, Kind::name};
// Every kind but money amounts and names.
std::set<Kind> defaultKinds();
// "Email address", "Phone number", ... (English; masks are labelled with it).
QString englishName(Kind kind);
} // namespace PIIDetector

template <>
inline constexpr std::array kEnumTexts<PIIDetector::Kind> = {
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::email, "email"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::phone, "phone"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::card, "card"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::secret, "secret"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::iban, "iban"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::ip, "ip"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::money, "money"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::face, "face"},
    EnumText<PIIDetector::Kind>{PIIDetector::Kind::name, "name"},
};

// One private item the scan saw on screen, with where it was over time (source seconds).
struct PIIFinding {
    PIIDetector::Kind kind = PIIDetector::Kind::email;
    QString text;
    TimeRange range;
    std::vector<MaskKeyframe> keyframes; // at least one; the first rectangle stands for the item

    // A blur mask that follows the keyframes, each rectangle grown by `margin` on every side
    // (kept inside the frame) and labelled with the kind's English name.
    PrivacyMask makeMask(double margin) const;

    bool operator==(const PIIFinding&) const = default;
};

} // namespace vistrel
