#include "Vistrel/brands/CatalogNames.h"

#include "VistrelCore/library/PresetStore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vistrel::CatalogNames {
namespace {

// The third argument of each text is its note for translators.
QString tr(const char* text, const char* note = nullptr) {
    return QCoreApplication::translate("vistrel::CatalogNames", text, note);
}

struct Text {
    const char* source;
    const char* note;
};

struct Entry {
    const char* id;
    Text text;
};

template <std::size_t N> const Entry* find(const Entry (&table)[N], const QString& id) {
    for (const Entry& entry : table)
        if (id == QLatin1String(entry.id)) return &entry;
    return nullptr;
}

const Entry kWallpapers[] = {
    {"reactor", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Reactor", "Built-in wallpaper name")},
    {"nightfall", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Nightfall", "Built-in wallpaper name")},
    {"borealis", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Borealis", "Built-in wallpaper name")},
    {"ember", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Ember", "Built-in wallpaper name")},
    {"deep-sea", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Deep sea", "Built-in wallpaper name")},
    {"lagoon", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lagoon", "Built-in wallpaper name")},
    {"peach-fizz", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Peach fizz", "Built-in wallpaper name")},
    {"lavender", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lavender haze", "Built-in wallpaper name")},
    {"citrus", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Citrus", "Built-in wallpaper name")},
    {"sandstone", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Sandstone", "Built-in wallpaper name")},
    {"dusk", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Dusk", "Built-in wallpaper name")},
    {"graphite", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Graphite", "Built-in wallpaper name")},
    {"paper-mist", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Paper mist", "Built-in wallpaper name")},
    {"rosewater", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Rosewater", "Built-in wallpaper name")},
    {"moss", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Moss", "Built-in wallpaper name")},
    {"cobalt", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Cobalt", "Built-in wallpaper name")},
    {"polar", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Polar", "Built-in wallpaper name")},
    {"northern-lights",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Northern lights", "Built-in wallpaper name")},
    {"nebula", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Nebula", "Built-in wallpaper name")},
    {"solstice", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Solstice", "Built-in wallpaper name")},
    {"cyberglow", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Cyberglow", "Built-in wallpaper name")},
    {"glacier", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Glacier", "Built-in wallpaper name")},
    {"orchid-night", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Orchid night", "Built-in wallpaper name")},
    {"emerald-sky", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Emerald sky", "Built-in wallpaper name")},
    {"indigo-dawn", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Indigo dawn", "Built-in wallpaper name")},
    {"sea-breeze", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Sea breeze", "Built-in wallpaper name")},
    {"lime-soda", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lime soda", "Built-in wallpaper name")},
    {"royal", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Royal", "Built-in wallpaper name")},
    {"flamingo", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Flamingo", "Built-in wallpaper name")},
    {"arctic", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Arctic", "Built-in wallpaper name")},
    {"plum", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Plum", "Built-in wallpaper name")},
    {"teal-night", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Teal night", "Built-in wallpaper name")},
    {"spotlight-blue",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Spotlight blue", "Built-in wallpaper name")},
    {"ruby-glow", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Ruby glow", "Built-in wallpaper name")},
    {"tropical", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Tropical", "Built-in wallpaper name")},
    {"berry", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Berry", "Built-in wallpaper name")},
    {"seafoam", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Seafoam", "Built-in wallpaper name")},
    {"ultraviolet", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Ultraviolet", "Built-in wallpaper name")},
    {"mango", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Mango", "Built-in wallpaper name")},
    {"iris", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Iris", "Built-in wallpaper name")},
    {"solid-snow", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Snow", "Built-in wallpaper name")},
    {"solid-charcoal", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Charcoal", "Built-in wallpaper name")},
    {"solid-midnight",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Midnight blue", "Built-in wallpaper name")},
    {"solid-forest", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Forest", "Built-in wallpaper name")},
    {"solid-brick", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Brick", "Built-in wallpaper name")},
    {"solid-mustard", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Mustard", "Built-in wallpaper name")},
    {"solid-sky", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Sky", "Built-in wallpaper name")},
    {"solid-blush", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Blush", "Built-in wallpaper name")},
    {"solid-sage", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Sage", "Built-in wallpaper name")},
    {"solid-violet",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Vistrel violet", "Built-in wallpaper name")},
    {"solid-coral", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Coral", "Built-in wallpaper name")},
    {"solid-ink", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Inkwell", "Built-in wallpaper name")},
    {"cotton-candy", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Cotton candy", "Built-in wallpaper name")},
    {"mint-cream", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Mint cream", "Built-in wallpaper name")},
    {"baby-blue", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Baby blue", "Built-in wallpaper name")},
    {"lilac", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lilac", "Built-in wallpaper name")},
    {"butter", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Butter", "Built-in wallpaper name")},
    {"peach", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Peach", "Built-in wallpaper name")},
    {"lavender-mist",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lavender mist", "Built-in wallpaper name")},
    {"seashell", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Seashell", "Built-in wallpaper name")},
    {"pistachio", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Pistachio", "Built-in wallpaper name")},
    {"cloud", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Cloud", "Built-in wallpaper name")},
    {"obsidian", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Obsidian", "Built-in wallpaper name")},
    {"onyx", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Onyx", "Built-in wallpaper name")},
    {"abyss", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Abyss", "Built-in wallpaper name")},
    {"eclipse", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Eclipse", "Built-in wallpaper name")},
    {"carbon", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Carbon", "Built-in wallpaper name")},
    {"midnight-bloom",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Midnight bloom", "Built-in wallpaper name")},
    {"smoke", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Smoke", "Built-in wallpaper name")},
    {"ink-wash", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Ink wash", "Built-in wallpaper name")},
    {"linen", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Linen", "Built-in wallpaper name")},
    {"kraft", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Kraft", "Built-in wallpaper name")},
    {"newsprint", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Newsprint", "Built-in wallpaper name")},
    {"rice-paper", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Rice paper", "Built-in wallpaper name")},
    {"slate", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Slate", "Built-in wallpaper name")},
    {"blueprint", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Blueprint", "Built-in wallpaper name")},
    {"parchment", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Parchment", "Built-in wallpaper name")},
    {"felt", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Felt green", "Built-in wallpaper name")},
    {"concrete", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Concrete", "Built-in wallpaper name")},
    {"canvas", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Canvas", "Built-in wallpaper name")},
    {"golden-hour", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Golden hour", "Built-in wallpaper name")},
    {"malibu", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Malibu", "Built-in wallpaper name")},
    {"desert", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Desert", "Built-in wallpaper name")},
    {"tangerine", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Tangerine", "Built-in wallpaper name")},
    {"lava", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Lava", "Built-in wallpaper name")},
    {"afterglow", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Afterglow", "Built-in wallpaper name")},
    {"coral-reef", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Coral reef", "Built-in wallpaper name")},
    {"harvest", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Harvest", "Built-in wallpaper name")},
    {"rose", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Rosé", "Built-in wallpaper name")},
    {"tropic-dusk", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Tropic dusk", "Built-in wallpaper name")},
    {"pinstripe", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Pinstripe", "Built-in wallpaper name")},
    {"polka", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Polka", "Built-in wallpaper name")},
    {"checkers", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Checkers", "Built-in wallpaper name")},
    {"prism", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Prism", "Built-in wallpaper name")},
    {"ripple", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Ripple", "Built-in wallpaper name")},
    {"graph-paper", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Graph paper", "Built-in wallpaper name")},
    {"halo", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Halo", "Built-in wallpaper name")},
    {"chevron", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Chevron", "Built-in wallpaper name")},
    {"honeycomb", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Honeycomb", "Built-in wallpaper name")},
    {"argyle", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Argyle", "Built-in wallpaper name")},
    {"plus", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Plus", "Built-in wallpaper name")},
    {"confetti", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Confetti", "Built-in wallpaper name")},
};

const Entry kProjectTypes[] = {
    {"type.demo", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Product demo", "Built-in project type")},
    {"type.tutorial",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Tutorial + guide", "Built-in project type")},
    {"type.social", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Social clip", "Built-in project type")},
    {"type.bug", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Bug report", "Built-in project type")},
    {"type.sales", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Sales outreach", "Built-in project type")},
    {"type.onboarding", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Onboarding", "Built-in project type")},
    {"type.update", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Team update", "Built-in project type")},
};

const Entry kProjectTypeSummaries[] = {
    {"type.demo",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Polished walkthrough for your site or a launch.",
                        "Built-in project type description")},
    {"type.tutorial",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Step-by-step video plus a written guide with screenshots.",
                        "Built-in project type description")},
    {"type.social", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Vertical 9:16 for Reels, Shorts and TikTok.",
                                       "Built-in project type description")},
    {"type.bug",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Fast capture with clicks, keys and a share link.",
                        "Built-in project type description")},
    {"type.sales",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Personal video with you large beside the screen.",
                        "Built-in project type description")},
    {"type.onboarding",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Welcome series with chapters and an interactive demo.",
                        "Built-in project type description")},
    {"type.update",
     QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Async update for your workspace, camera first.",
                        "Built-in project type description")},
};

const Entry kTemplateNames[] = {
    {"youtube-tutorial", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "YouTube tutorial",
                                            "Built-in look: YouTube is a product name")},
    {"reels-camera-top", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Reels \u00B7 camera top",
                                            "Built-in look: Reels is a product name")},
    {"reels-camera-bottom", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Reels \u00B7 camera bottom",
                                               "Built-in look: Reels is a product name")},
    {"shorts-bubble", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Shorts \u00B7 bubble",
                                         "Built-in look: Shorts is a product name; bubble = round camera")},
    {"linkedin-split", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "LinkedIn split",
                                          "Built-in look: LinkedIn is a product name; split screen")},
    {"talking-head-intro", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Talking-head intro",
                                              "Built-in look: opens on the speaker's camera")},
    {"product-demo", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "Product demo", "Built-in look")},
};

const Entry kTemplateDescriptions[] = {
    {"youtube-tutorial", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "round camera bottom-right",
                                            "Built-in look description, after the aspect ratio")},
    {"reels-camera-top", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "camera above the screen",
                                            "Built-in look description, after the aspect ratio")},
    {"reels-camera-bottom", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "screen above the camera",
                                               "Built-in look description, after the aspect ratio")},
    {"shorts-bubble", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "round camera top-centre",
                                         "Built-in look description, after the aspect ratio")},
    {"linkedin-split", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "screen left, camera right",
                                          "Built-in look description, after the aspect ratio")},
    {"product-demo", QT_TRANSLATE_NOOP3("vistrel::CatalogNames", "screen only, no camera",
                                        "Built-in look description, after the aspect ratio")},
};

QString translated(const Entry& entry) {
    return tr(entry.text.source, entry.text.note);
}

const QString kSeparator = QStringLiteral(" \u00B7 ");

// "≤ 90 s": whole seconds, truncated; a limit that is no number or beyond any length reads as
// the nearest whole count a 64-bit number holds.
QString lengthLimit(double seconds) {
    const double whole = std::isnan(seconds) ? 0 : std::trunc(seconds);
    const qint64 shown = whole >= 9.2e18    ? std::numeric_limits<qint64>::max()
                         : whole <= -9.2e18 ? std::numeric_limits<qint64>::min()
                                            : qint64(whole);
    return tr("\u2264 %1 s", "Project type chip: suggested maximum length in seconds").arg(shown);
}

QString outputLabel(ProjectType::Output output) {
    return enumText(output); // "16:9" and the other formats read the same in every language
}

// The capture pattern's two numbers, when the whole text matches and both fit a 64-bit number.
std::optional<std::pair<qint64, qint64>> sizeIn(const QString& text, const QString& pattern) {
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch()) return std::nullopt;
    bool wideRead = false;
    bool highRead = false;
    const qint64 wide = match.captured(1).toLongLong(&wideRead);
    const qint64 high = match.captured(2).toLongLong(&highRead);
    if (!wideRead || !highRead) return std::nullopt;
    return std::pair{wide, high};
}

} // namespace

QString localizedName(CursorTheme theme) {
    switch (theme) {
    case CursorTheme::system:
        return tr("System", "Cursor style: the recorded system cursor");
    case CursorTheme::vistrel:
        return QStringLiteral("Vistrel"); // the product's name in every language
    case CursorTheme::classic:
        return tr("Classic", "Cursor style");
    case CursorTheme::outline:
        return tr("Outline");
    case CursorTheme::bold:
        return tr("Bold", "Cursor style");
    case CursorTheme::dot:
        return tr("Dot", "Cursor style");
    case CursorTheme::hand:
        return tr("Hand", "Cursor style");
    case CursorTheme::laser:
        return tr("Laser", "Cursor style");
    case CursorTheme::neon:
        return tr("Neon", "Cursor style");
    case CursorTheme::retro:
        break;
    }
    return tr("Retro");
}

QString localizedName(CursorStyle::ClickEffect effect) {
    using Effect = CursorStyle::ClickEffect;
    switch (effect) {
    case Effect::none:
        return tr("None");
    case Effect::ripple:
        return tr("Ripple", "Click effect");
    case Effect::highlight:
        return tr("Highlight");
    case Effect::pulse:
        return tr("Pulse", "Click effect");
    case Effect::ring:
        return tr("Ring", "Click effect");
    case Effect::press:
        return tr("Press", "Click effect");
    case Effect::spark:
        break;
    }
    return tr("Vistrel spark", "Click effect");
}

QString localizedName(CameraStyle::Anchor anchor) {
    using Anchor = CameraStyle::Anchor;
    switch (anchor) {
    case Anchor::topLeft:
        return tr("Top left");
    case Anchor::topCenter:
        return tr("Top centre");
    case Anchor::topRight:
        return tr("Top right");
    case Anchor::middleLeft:
        return tr("Middle left");
    case Anchor::center:
        return tr("Centre");
    case Anchor::middleRight:
        return tr("Middle right");
    case Anchor::bottomLeft:
        return tr("Bottom left");
    case Anchor::bottomCenter:
        return tr("Bottom centre");
    case Anchor::bottomRight:
        break;
    }
    return tr("Bottom right");
}

QString localizedName(LayoutSegment::Layout layout) {
    using Layout = LayoutSegment::Layout;
    switch (layout) {
    case Layout::pictureInPicture:
        return tr("Picture in picture");
    case Layout::screenOnly:
        return tr("Screen only");
    case Layout::cameraOnly:
        return tr("Camera only");
    case Layout::sideBySide:
        break;
    }
    return tr("Split screen");
}

QString localizedName(TextPosition position) {
    switch (position) {
    case TextPosition::topLeft:
        return tr("Top left");
    case TextPosition::top:
        return tr("Top");
    case TextPosition::topRight:
        return tr("Top right");
    case TextPosition::centre:
        return tr("Centre");
    case TextPosition::lowerThirdLeft:
        return tr("Lower third left", "Text label position");
    case TextPosition::lowerThirdCentre:
        return tr("Lower third centre", "Text label position");
    case TextPosition::bottomRight:
        break;
    }
    return tr("Bottom right");
}

QString localizedName(DeviceFrame frame) {
    switch (frame) {
    case DeviceFrame::none:
        return tr("None");
    case DeviceFrame::macBook:
        return QStringLiteral("MacBook"); // a product's name
    case DeviceFrame::browser:
        break;
    }
    return tr("Browser", "Device frame: a browser window around the recording");
}

QString localizedName(PausePreset preset) {
    switch (preset) {
    case PausePreset::gentle:
        return tr("Gentle", "How hard the pause finder cuts");
    case PausePreset::normal:
        return tr("Normal", "How hard the pause finder cuts");
    case PausePreset::tight:
        break;
    }
    return tr("Tight", "How hard the pause finder cuts");
}

QString localizedName(NiloPlannerKind kind) {
    return kind == NiloPlannerKind::builtIn
               ? tr("Built-in", "Nilo planner: the keyword planner")
               : tr("On-device model", "Nilo planner: a language model on this computer");
}

QString localizedName(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::area:
        return tr("Area", "Shot capture mode: part of the screen");
    case ShotCaptureMode::window:
        return tr("Window", "Shot capture mode: one window");
    case ShotCaptureMode::display:
        return tr("Display", "Shot capture mode: a whole display");
    case ShotCaptureMode::scrolling:
        return tr("Scrolling", "Shot capture mode: a scrolling shot");
    case ShotCaptureMode::fromVideo:
        return tr("From video", "Shot capture mode: a frame of a recording");
    case ShotCaptureMode::web:
        break;
    }
    return tr("Web page", "Shot capture mode: a page from the web");
}

QString pluralName(PIIDetector::Kind kind) {
    using Kind = PIIDetector::Kind;
    const char* note = "Private items a shot shows, in a list";
    switch (kind) {
    case Kind::email:
        return tr("email addresses", note);
    case Kind::phone:
        return tr("phone numbers", note);
    case Kind::card:
        return tr("card numbers", note);
    case Kind::secret:
        return tr("API keys or secrets", note);
    case Kind::iban:
        return tr("bank account numbers", note);
    case Kind::ip:
        return tr("IP addresses", note);
    case Kind::money:
        return tr("money amounts", note);
    case Kind::face:
        return tr("faces", note);
    case Kind::name:
        break;
    }
    return tr("people's names", note);
}

QString localizedLabel(AspectRatio aspect) {
    switch (aspect) {
    case AspectRatio::r16x9:
        return QStringLiteral("16:9");
    case AspectRatio::r9x16:
        return QStringLiteral("9:16");
    case AspectRatio::r1x1:
        return QStringLiteral("1:1");
    case AspectRatio::r4x5:
        return QStringLiteral("4:5");
    case AspectRatio::r4x3:
        return QStringLiteral("4:3");
    case AspectRatio::source:
        break;
    }
    return tr("Source", "Aspect ratio: follow the recording");
}

QString localizedName(const LayoutTemplate& layoutTemplate) {
    const Entry* name = find(kTemplateNames, layoutTemplate.id);
    return name ? translated(*name) : layoutTemplate.name;
}

QString localizedSummary(const LayoutTemplate& layoutTemplate) {
    if (!find(kTemplateNames, layoutTemplate.id)) return layoutTemplate.summary;
    QString description;
    if (layoutTemplate.id == QLatin1String("talking-head-intro")) {
        const double seconds =
            std::isfinite(layoutTemplate.cameraIntro) ? std::trunc(layoutTemplate.cameraIntro) : 0;
        description =
            tr("%1 s full camera, then bubble",
               "Built-in look description, after the aspect ratio: seconds of full-screen camera, then a "
               "round camera")
                .arg(qint64(std::clamp(seconds, 0.0, 1e9)));
    } else if (const Entry* entry = find(kTemplateDescriptions, layoutTemplate.id)) {
        description = translated(*entry);
    }
    // The source format reads "Source" as is here, in every language.
    const QString aspect = layoutTemplate.aspect == AspectRatio::source
                               ? QStringLiteral("Source")
                               : localizedLabel(layoutTemplate.aspect);
    return aspect + QStringLiteral(" \u00B7 ") + description;
}

const LayoutTemplate* presetTemplate(const RecordingPreset& preset) {
    const QLatin1String prefix("builtin.");
    if (!preset.builtIn || !preset.id.startsWith(prefix)) return nullptr;
    return LayoutTemplate::builtIn(preset.id.mid(prefix.size()));
}

QString localizedName(const RecordingPreset& preset) {
    const LayoutTemplate* layoutTemplate = presetTemplate(preset);
    return layoutTemplate ? localizedName(*layoutTemplate) : preset.name;
}

QString localizedSummary(const RecordingPreset& preset) {
    if (const LayoutTemplate* layoutTemplate = presetTemplate(preset))
        return localizedSummary(*layoutTemplate);
    const bool generated = preset.summary.isEmpty() ||
                           preset.summary == RecordingPreset::summaryText(preset.look, preset.useCamera);
    return generated ? lookSummary(preset.look, preset.useCamera) : preset.summary;
}

std::optional<QString> projectTypeName(const QString& id) {
    const Entry* name = find(kProjectTypes, id);
    return name ? std::optional<QString>(translated(*name)) : std::nullopt;
}

QString localizedName(const ProjectType& type) {
    if (!type.builtIn) return type.name;
    return projectTypeName(type.id).value_or(type.name);
}

QString localizedSummary(const ProjectType& type) {
    if (!type.builtIn) return type.summary;
    const Entry* summary = find(kProjectTypeSummaries, type.id);
    return summary ? translated(*summary) : type.summary;
}

QStringList chips(const ProjectType& type, const PresetStore& presets) {
    using Capture = ProjectType::Capture;
    QStringList chips;
    for (ProjectType::Output output : type.outputs)
        chips << outputLabel(output);
    switch (type.capture) {
    case Capture::current:
        break;
    case Capture::display:
        chips << tr("Display", "Project type chip: records a display");
        break;
    case Capture::window:
        chips << tr("Window", "Project type chip: records a window");
        break;
    case Capture::area:
        chips << tr("Area", "Project type chip: records an area");
        break;
    case Capture::iPhone:
        chips << QStringLiteral("iPhone"); // a product's name
        break;
    }
    chips << (type.recordingPreset(presets).useCamera ? tr("Camera") : tr("No camera"));
    if (type.captions) chips << tr("Captions");
    if (type.guide) chips << tr("Guide");
    if (type.privacyScan) chips << tr("Privacy scan");
    if (type.maxDuration) chips << lengthLimit(*type.maxDuration);
    return chips;
}

QString shortSummary(const ProjectType& type) {
    using Output = ProjectType::Output;
    QStringList parts;
    if (type.capture == ProjectType::Capture::window)
        parts << tr("Window", "Project type chip: records a window");
    else
        parts << outputLabel(type.outputs.empty() ? Output::landscape : type.outputs.front());
    if (type.guide) {
        parts << tr("guide", "Part of a short summary: makes a step-by-step guide");
    } else if (type.captions) {
        const bool vertical = !type.outputs.empty() && type.outputs.front() == Output::vertical;
        parts << (vertical ? tr("word captions", "Part of a short summary: word-by-word captions")
                           : tr("captions", "Part of a short summary: adds captions"));
    }
    if (type.privacyScan) parts << tr("privacy scan", "Part of a short summary: scans for private details");
    if (type.maxDuration) parts << lengthLimit(*type.maxDuration);
    return parts.join(kSeparator);
}

ProjectType duplicated(const ProjectType& type) {
    ProjectType copy = type;
    copy.id = uuidText(QUuid::createUuid());
    const QString base = type.builtIn ? projectTypeName(type.id).value_or(type.name) : type.name;
    copy.name = tr("%1 copy", "Name of a copied project type").arg(base);
    copy.summary = localizedSummary(type);
    copy.builtIn = false;
    return copy;
}

QString lookSummary(const Look& look, bool withCamera) {
    using Layout = LayoutSegment::Layout;
    using Anchor = CameraStyle::Anchor;
    const char* note = "Look description, after the aspect ratio";
    const CameraStyle& camera = look.camera;
    QString where;
    if (!withCamera) {
        where = tr("no camera", note);
    } else {
        switch (camera.defaultLayout) {
        case Layout::screenOnly:
            where = tr("screen only", note);
            break;
        case Layout::cameraOnly:
            where = tr("camera only", note);
            break;
        case Layout::sideBySide: {
            // Tall frames stack the split; the others place it side by side.
            const bool stacked = look.aspect == AspectRatio::r9x16 || look.aspect == AspectRatio::r4x5;
            if (stacked)
                where = camera.splitCameraFirst ? tr("split, camera top", note)
                                                : tr("split, camera bottom", note);
            else
                where = camera.splitCameraFirst ? tr("split, camera left", note)
                                                : tr("split, camera right", note);
            break;
        }
        case Layout::pictureInPicture:
            switch (camera.anchor) {
            case Anchor::topLeft:
                where = tr("camera top left", note);
                break;
            case Anchor::topCenter:
                where = tr("camera top centre", note);
                break;
            case Anchor::topRight:
                where = tr("camera top right", note);
                break;
            case Anchor::middleLeft:
                where = tr("camera middle left", note);
                break;
            case Anchor::center:
                where = tr("camera centre", note);
                break;
            case Anchor::middleRight:
                where = tr("camera middle right", note);
                break;
            case Anchor::bottomLeft:
                where = tr("camera bottom left", note);
                break;
            case Anchor::bottomCenter:
                where = tr("camera bottom centre", note);
                break;
            case Anchor::bottomRight:
                where = tr("camera bottom right", note);
                break;
            }
            break;
        }
    }
    return localizedLabel(look.aspect) + kSeparator + where;
}

QString displayTag(const QString& tag, const QString& targetDescription, const std::vector<ProjectType>& types) {
    if (tag == QLatin1String("Sample") && targetDescription == QLatin1String("Sample recording"))
        return tr("Sample", "Tag on the sample project");
    for (const ProjectType& type : types)
        if (!type.builtIn && type.name == tag) return tag;
    for (const ProjectType& type : types)
        if (type.builtIn && type.name == tag) return projectTypeName(type.id).value_or(tag);
    return tag;
}

QString sourceDescription(const QString& targetDescription) {
    if (targetDescription == QLatin1String("Sample recording"))
        return tr("Sample recording", "What the sample project captured");
    if (targetDescription == QLatin1String("Imported video"))
        return tr("Imported video", "What an imported project captured");
    if (targetDescription == QLatin1String("Display")) return tr("Display", "What was captured: a display");
    if (const auto size = sizeIn(targetDescription, QStringLiteral("Display (\\d+)\u00D7(\\d+)")))
        return tr("Display %1\u00D7%2", "What was captured: a display of this size")
            .arg(QString::number(size->first), QString::number(size->second));
    if (const auto size = sizeIn(targetDescription, QStringLiteral("Area of (\\d+)\u00D7(\\d+) display")))
        return tr("Area of %1\u00D7%2 display", "What was captured: part of a display of this size")
            .arg(QString::number(size->first), QString::number(size->second));
    return targetDescription;
}

QString localizedName(const Wallpaper& wallpaper) {
    const Entry* name = find(kWallpapers, wallpaper.id);
    return name ? translated(*name) : wallpaper.name;
}

} // namespace vistrel::CatalogNames
