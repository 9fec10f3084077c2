#include "VistrelCore/assistant/PIIFinding.h"

namespace vistrel {

std::set<PIIDetector::Kind> PIIDetector::defaultKinds() {
    std::set<Kind> kinds(allKinds.begin(), allKinds.end());
    kinds.erase(Kind::money);
    kinds.erase(Kind::name);
    return kinds;
}

QString PIIDetector::englishName(Kind kind) {
    switch (kind) {
    case Kind::email: return QStringLiteral("Email address");
    case Kind::phone: return QStringLiteral("Phone number");
    case Kind::card: return QStringLiteral("Card number");
    case Kind::secret: return QStringLiteral("API key or secret");
    case Kind::iban: return QStringLiteral("Bank account (IBAN)");
    case Kind::ip: return QStringLiteral("IP address");
    case Kind::money: return QStringLiteral("Money amount");
    case Kind::face: return QStringLiteral("Face");
    case Kind::name: return QStringLiteral("Person's name");
    }
    return {};
}

namespace {
NRect grown(const NRect& rect, double margin) {
    return NRect{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin}.clampedToUnit();
}
} // namespace

PrivacyMask PIIFinding::makeMask(double margin) const {
    const NRect first = keyframes.empty() ? NRect{} : keyframes.front().rect;
    PrivacyMask mask(range, grown(first, margin), PrivacyMask::Style::blur, PIIDetector::englishName(kind));
    if (keyframes.size() > 1) {
        std::vector<MaskKeyframe> track;
        for (const MaskKeyframe& key : keyframes) track.push_back({key.t, grown(key.rect, margin)});
        mask.track = std::move(track);
    }
    return mask;
}

} // namespace vistrel
