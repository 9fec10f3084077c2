#include "VistrelCore/look/props/PropKind.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vistrel {
namespace {

constexpr double kReferenceAspect = 16.0 / 9.0;
constexpr double kMaxHeight = 0.9;

bool isOneOf(const QString& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const char* candidate) { return id == QLatin1String(candidate); });
}

struct EmojiRow {
    const char* id;
    const char* glyph; // UTF-8
};

constexpr std::array kEmojiRows = {
    EmojiRow{"hand", "\U0001F446"},  EmojiRow{"tap", "\U0001F447"},     EmojiRow{"ok", "\u2705"},
    EmojiRow{"no", "\u274C"},        EmojiRow{"warn", "\u26A0\uFE0F"},  EmojiRow{"thumb", "\U0001F44D"},
    EmojiRow{"party", "\U0001F389"}, EmojiRow{"idea", "\U0001F4A1"},    EmojiRow{"heart", "\u2764\uFE0F"},
    EmojiRow{"fire", "\U0001F525"},  EmojiRow{"eyes", "\U0001F440"},    EmojiRow{"rocket", "\U0001F680"},
    EmojiRow{"star", "\u2B50"},      EmojiRow{"hundred", "\U0001F4AF"}, EmojiRow{"clock", "\u23F1\uFE0F"},
    EmojiRow{"think", "\U0001F914"}, EmojiRow{"wave", "\U0001F44B"},    EmojiRow{"lock", "\U0001F512"},
};

} // namespace

PropKind::Size PropKind::size(double aspect) const {
    const double a = std::isfinite(aspect) && aspect > 0 ? aspect : kReferenceAspect;
    // Scaling the 16:9 height by the aspect ratio keeps the kind's on-screen proportions. Written
    // from the height directly so that a zero width cannot turn it into 0/0.
    const double h = height / 100 * (a / kReferenceAspect);
    return {width / 100, std::min(h, kMaxHeight)};
}

bool PropKind::supportsEnter(PropEnter candidate) const {
    switch (candidate) {
    case PropEnter::type:
        return hasText();
    case PropEnter::draw:
        // Outlines that are not strokes in the catalogue can still be traced on.
        return strokes || isOneOf(id, {"box", "corners", "line"});
    case PropEnter::pop:
    case PropEnter::fade:
    case PropEnter::slide:
        return true;
    }
    return false;
}

PropAttachStyle PropKind::attachStyle() const {
    if (isOneOf(id, {"box", "circle", "spot", "blur", "pix", "redact", "corners", "dash", "glowbox", "blob",
                     "rect", "strike"}))
        return PropAttachStyle::frame;
    if (id == u"marker") return PropAttachStyle::marker;
    if (isOneOf(id, {"under", "squig"})) return PropAttachStyle::underline;
    if (id == u"step") return PropAttachStyle::badge;
    if (isOneOf(id, {"arrow", "curve", "hand", "tap"})) return PropAttachStyle::pointer;
    if (isOneOf(id, {"ring", "ripple", "halo", "laser", "dot"})) return PropAttachStyle::centred;
    return PropAttachStyle::beside;
}

bool PropKind::coversTarget() const {
    const PropAttachStyle style = attachStyle();
    return style == PropAttachStyle::frame || style == PropAttachStyle::marker;
}

std::optional<PrivacyMask::Style> PropKind::privacyStyle() const {
    if (id == u"blur") return PrivacyMask::Style::blur;
    if (id == u"pix") return PrivacyMask::Style::pixelate;
    if (id == u"redact") return PrivacyMask::Style::solid;
    return std::nullopt;
}

std::optional<QString> PropKind::emoji() const {
    for (const EmojiRow& row : kEmojiRows)
        if (id == QLatin1String(row.id)) return QString::fromUtf8(row.glyph);
    return std::nullopt;
}

} // namespace vistrel
