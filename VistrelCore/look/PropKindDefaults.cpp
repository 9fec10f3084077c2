#include "VistrelCore/look/PropKindDefaults.h"

#include <array>

namespace vistrel {
namespace {

struct KindRow {
    const char* id;
    PropEnter enter;
    PropEmphasis emphasis;
};

// Stored styles leave out animations equal to their kind's defaults, so these values are part
// of the file format: changing one changes how existing projects read.
constexpr std::array kKindRows = {
    KindRow{"arrow", PropEnter::draw, PropEmphasis::none},
    KindRow{"curve", PropEnter::draw, PropEmphasis::none},
    KindRow{"hand", PropEnter::slide, PropEmphasis::bounce},
    KindRow{"ring", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"ripple", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"here", PropEnter::pop, PropEmphasis::bounce},
    KindRow{"double", PropEnter::draw, PropEmphasis::none},
    KindRow{"tap", PropEnter::slide, PropEmphasis::bounce},
    KindRow{"laser", PropEnter::fade, PropEmphasis::pulse},
    KindRow{"halo", PropEnter::fade, PropEmphasis::glow},
    KindRow{"newb", PropEnter::pop, PropEmphasis::wiggle},
    KindRow{"look", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"box", PropEnter::draw, PropEmphasis::glow},
    KindRow{"circle", PropEnter::draw, PropEmphasis::none},
    KindRow{"marker", PropEnter::slide, PropEmphasis::none},
    KindRow{"under", PropEnter::draw, PropEmphasis::none},
    KindRow{"spot", PropEnter::fade, PropEmphasis::none},
    KindRow{"lens", PropEnter::pop, PropEmphasis::none},
    KindRow{"corners", PropEnter::draw, PropEmphasis::pulse},
    KindRow{"dash", PropEnter::fade, PropEmphasis::none},
    KindRow{"glowbox", PropEnter::fade, PropEmphasis::glow},
    KindRow{"strike", PropEnter::draw, PropEmphasis::none},
    KindRow{"squig", PropEnter::draw, PropEmphasis::none},
    KindRow{"blob", PropEnter::fade, PropEmphasis::pulse},
    KindRow{"bracket", PropEnter::draw, PropEmphasis::none},
    KindRow{"bubble", PropEnter::pop, PropEmphasis::none},
    KindRow{"tip", PropEnter::slide, PropEmphasis::none},
    KindRow{"step", PropEnter::pop, PropEmphasis::none},
    KindRow{"key", PropEnter::pop, PropEmphasis::none},
    KindRow{"lower", PropEnter::slide, PropEmphasis::none},
    KindRow{"note", PropEnter::pop, PropEmphasis::none},
    KindRow{"info", PropEnter::slide, PropEmphasis::none},
    KindRow{"warnb", PropEnter::slide, PropEmphasis::wiggle},
    KindRow{"steps", PropEnter::slide, PropEmphasis::none},
    KindRow{"check", PropEnter::slide, PropEmphasis::none},
    KindRow{"quote", PropEnter::fade, PropEmphasis::none},
    KindRow{"timer", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"ok", PropEnter::pop, PropEmphasis::none},
    KindRow{"no", PropEnter::pop, PropEmphasis::none},
    KindRow{"warn", PropEnter::pop, PropEmphasis::wiggle},
    KindRow{"thumb", PropEnter::pop, PropEmphasis::bounce},
    KindRow{"party", PropEnter::pop, PropEmphasis::wiggle},
    KindRow{"idea", PropEnter::pop, PropEmphasis::glow},
    KindRow{"confetti", PropEnter::pop, PropEmphasis::none},
    KindRow{"spark", PropEnter::pop, PropEmphasis::glow},
    KindRow{"heart", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"fire", PropEnter::pop, PropEmphasis::wiggle},
    KindRow{"eyes", PropEnter::pop, PropEmphasis::none},
    KindRow{"rocket", PropEnter::pop, PropEmphasis::bounce},
    KindRow{"star", PropEnter::pop, PropEmphasis::glow},
    KindRow{"hundred", PropEnter::pop, PropEmphasis::none},
    KindRow{"clock", PropEnter::pop, PropEmphasis::none},
    KindRow{"think", PropEnter::pop, PropEmphasis::none},
    KindRow{"wave", PropEnter::pop, PropEmphasis::wiggle},
    KindRow{"lock", PropEnter::pop, PropEmphasis::none},
    KindRow{"title", PropEnter::pop, PropEmphasis::none},
    KindRow{"typer", PropEnter::type, PropEmphasis::none},
    KindRow{"chapter", PropEnter::slide, PropEmphasis::none},
    KindRow{"word", PropEnter::pop, PropEmphasis::bounce},
    KindRow{"subbar", PropEnter::fade, PropEmphasis::none},
    KindRow{"hiword", PropEnter::pop, PropEmphasis::none},
    KindRow{"blur", PropEnter::fade, PropEmphasis::none},
    KindRow{"pix", PropEnter::fade, PropEmphasis::none},
    KindRow{"redact", PropEnter::fade, PropEmphasis::none},
    KindRow{"line", PropEnter::draw, PropEmphasis::none},
    KindRow{"rect", PropEnter::fade, PropEmphasis::none},
    KindRow{"pill", PropEnter::pop, PropEmphasis::none},
    KindRow{"dot", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"tri", PropEnter::pop, PropEmphasis::none},
    KindRow{"connector", PropEnter::fade, PropEmphasis::none},
    KindRow{"subscribe", PropEnter::pop, PropEmphasis::bounce},
    KindRow{"follow", PropEnter::slide, PropEmphasis::none},
    KindRow{"likes", PropEnter::pop, PropEmphasis::pulse},
    KindRow{"comment", PropEnter::slide, PropEmphasis::none},
    KindRow{"progress", PropEnter::fade, PropEmphasis::none},
    KindRow{"poll", PropEnter::slide, PropEmphasis::none},
    KindRow{"qr", PropEnter::pop, PropEmphasis::none},
};

} // namespace

std::optional<PropKindDefaults> propKindDefaults(QStringView id) {
    for (const KindRow& row : kKindRows)
        if (id == QLatin1String(row.id)) return PropKindDefaults{row.enter, row.emphasis};
    return std::nullopt;
}

} // namespace vistrel
