#include "VistrelCore/look/props/PropLibrary.h"

namespace vistrel::PropLibrary {
namespace {

using enum PropGroup;
using enum PropEnter;
using enum PropEmphasis;

constexpr bool stroke = true;
constexpr bool solid = false;

// Sample texts that show the product's own handle and web address.
constexpr const char* kFollowText = "@vistrel \u00B7 Follow";
constexpr const char* kWebAddress = "https://vistrel.app";

struct Row {
    const char* id;
    PropGroup group;
    const char* name;
    double width;  // percent of a 16:9 output's width
    double height; // percent of a 16:9 output's height
    PropEnter enter;
    PropEmphasis emphasis;
    bool strokes;
    const char* sampleText; // UTF-8; nullptr for kinds without text. *Stars* mark the accent.
};

// Stored styles leave out animations equal to their kind's defaults, so the enter and emphasis
// columns are part of the file format: changing one changes how existing projects read.
// clang-format off
constexpr Row kRows[] = {
    // id         group         name             width  height  enter  emphasis strokes sample text
    {"arrow",     pointers,     "Arrow",             9,   16,   draw,  none,    stroke, nullptr},
    {"curve",     pointers,     "Curved arrow",     10,   17,   draw,  none,    stroke, nullptr},
    {"hand",      pointers,     "Hand",              6,   11,   slide, bounce,  solid,  nullptr},
    {"ring",      pointers,     "Pulse ring",        7,   12,   pop,   pulse,   solid,  nullptr},
    {"ripple",    pointers,     "Click ripple",      7,   12,   pop,   pulse,   solid,  nullptr},
    {"here",      pointers,     "Click here",       12,    7,   pop,   bounce,  solid,  "Click here"},
    {"double",    pointers,     "Two-way arrow",    14,   10,   draw,  none,    stroke, nullptr},
    {"tap",       pointers,     "Finger tap",        6,   12,   slide, bounce,  solid,  nullptr},
    {"laser",     pointers,     "Laser dot",         5,    9,   fade,  pulse,   solid,  nullptr},
    {"halo",      pointers,     "Cursor halo",       7,   12,   fade,  glow,    solid,  nullptr},
    {"newb",      pointers,     "New badge",         7,    6,   pop,   wiggle,  solid,  "NEW"},
    {"look",      pointers,     "Look here",        13,    7,   pop,   pulse,   solid,  "Look here"},
    {"box",       highlighters, "Box",              18,   10,   draw,  glow,    solid,  nullptr},
    {"circle",    highlighters, "Circle",           18,   12,   draw,  none,    stroke, nullptr},
    {"marker",    highlighters, "Marker",           18,    6,   slide, none,    solid,  nullptr},
    {"under",     highlighters, "Underline",        18,    4,   draw,  none,    stroke, nullptr},
    {"spot",      highlighters, "Spotlight",        22,   14,   fade,  none,    solid,  nullptr},
    {"lens",      highlighters, "Magnifier",        11,   19,   pop,   none,    solid,  nullptr},
    {"corners",   highlighters, "Focus corners",    18,   10,   draw,  pulse,   solid,  nullptr},
    {"dash",      highlighters, "Dashed box",       18,   10,   fade,  none,    solid,  nullptr},
    {"glowbox",   highlighters, "Glow outline",     18,   10,   fade,  glow,    solid,  nullptr},
    {"strike",    highlighters, "Cross out",        18,    5,   draw,  none,    stroke, nullptr},
    {"squig",     highlighters, "Squiggle",         18,    4,   draw,  none,    stroke, nullptr},
    {"blob",      highlighters, "Soft highlight",   20,   12,   fade,  pulse,   solid,  nullptr},
    {"bracket",   highlighters, "Bracket",           3,   22,   draw,  none,    stroke, nullptr},
    {"bubble",    callouts,     "Speech bubble",    16,    9,   pop,   none,    solid,  "Name it first"},
    {"tip",       callouts,     "Tooltip",          17,    7,   slide, none,    solid,  "Then press Create"},
    {"step",      callouts,     "Step badge",        4.4,  7.8, pop,   none,    solid,  "1"},
    {"key",       callouts,     "Key caps",          9,    8,   pop,   none,    solid,  "\u2318 S"},
    {"lower",     callouts,     "Name tag",         22,    8,   slide, none,    solid,  "Your Name \u00B7 Product lead"},
    {"note",      callouts,     "Sticky note",      15,   13,   pop,   none,    solid,  "Tip: name it before you create"},
    {"info",      callouts,     "Info banner",      26,    7,   slide, none,    solid,  "Names can be changed later"},
    {"warnb",     callouts,     "Warning banner",   26,    7,   slide, wiggle,  solid,  "Don\u2019t close this window"},
    {"steps",     callouts,     "Step tracker",     15,    8,   slide, none,    solid,  "2/3"},
    {"check",     callouts,     "Checklist",        15,   20,   slide, none,    solid,  "Open the app\nName the project\nPress Create"},
    {"quote",     callouts,     "Quote card",       22,   16,   fade,  none,    solid,  "This saved us a week of editing.\n\u2014 Early tester"},
    {"timer",     callouts,     "Countdown",         7,   12,   pop,   pulse,   solid,  "3"},
    {"ok",        stickers,     "Check",             6,   10,   pop,   none,    solid,  nullptr},
    {"no",        stickers,     "Cross",             6,   10,   pop,   none,    solid,  nullptr},
    {"warn",      stickers,     "Warning",           6,   10,   pop,   wiggle,  solid,  nullptr},
    {"thumb",     stickers,     "Thumbs up",         6,   10,   pop,   bounce,  solid,  nullptr},
    {"party",     stickers,     "Party",             6,   10,   pop,   wiggle,  solid,  nullptr},
    {"idea",      stickers,     "Idea",              6,   10,   pop,   glow,    solid,  nullptr},
    {"confetti",  stickers,     "Confetti",         14,   24,   pop,   none,    solid,  nullptr},
    {"spark",     stickers,     "Sparkle",           6,   10,   pop,   glow,    solid,  nullptr},
    {"heart",     stickers,     "Heart",             6,   10,   pop,   pulse,   solid,  nullptr},
    {"fire",      stickers,     "Fire",              6,   10,   pop,   wiggle,  solid,  nullptr},
    {"eyes",      stickers,     "Eyes",              6,   10,   pop,   none,    solid,  nullptr},
    {"rocket",    stickers,     "Rocket",            6,   10,   pop,   bounce,  solid,  nullptr},
    {"star",      stickers,     "Star",              6,   10,   pop,   glow,    solid,  nullptr},
    {"hundred",   stickers,     "100",               6,   10,   pop,   none,    solid,  nullptr},
    {"clock",     stickers,     "Clock",             6,   10,   pop,   none,    solid,  nullptr},
    {"think",     stickers,     "Thinking",          6,   10,   pop,   none,    solid,  nullptr},
    {"wave",      stickers,     "Wave",              6,   10,   pop,   wiggle,  solid,  nullptr},
    {"lock",      stickers,     "Lock",              6,   10,   pop,   none,    solid,  nullptr},
    {"title",     text,         "Pop title",        34,   12,   pop,   none,    solid,  "Ship it in *2 clicks*"},
    {"typer",     text,         "Typewriter",       30,    9,   type,  none,    solid,  "Q4 product launch"},
    {"chapter",   text,         "Chapter card",     28,   14,   slide, none,    solid,  "Chapter 2\nCreate the project"},
    {"word",      text,         "Kinetic word",     18,   14,   pop,   bounce,  solid,  "FAST"},
    {"subbar",    text,         "Subtitle bar",     34,    8,   fade,  none,    solid,  "Then click *Create*, and you\u2019re done."},
    {"hiword",    text,         "Highlight word",   24,   10,   pop,   none,    solid,  "Just *two clicks*"},
    {"blur",      privacy,      "Blur",             16,    8,   fade,  none,    solid,  nullptr},
    {"pix",       privacy,      "Pixelate",         16,    8,   fade,  none,    solid,  nullptr},
    {"redact",    privacy,      "Redact bar",       16,    5,   fade,  none,    solid,  nullptr},
    {"line",      shapes,       "Line",             18,    3,   draw,  none,    stroke, nullptr},
    {"rect",      shapes,       "Rectangle",        16,   10,   fade,  none,    solid,  nullptr},
    {"pill",      shapes,       "Pill",             14,    6,   pop,   none,    solid,  nullptr},
    {"dot",       shapes,       "Dot",               3,    5,   pop,   pulse,   solid,  nullptr},
    {"tri",       shapes,       "Triangle",          6,   10,   pop,   none,    solid,  nullptr},
    {"connector", shapes,       "Dotted connector", 18,    8,   fade,  none,    stroke, nullptr},
    {"subscribe", social,       "Subscribe",        14,    7,   pop,   bounce,  solid,  "Subscribe"},
    {"follow",    social,       "Follow",           18,    7,   slide, none,    solid,  kFollowText},
    {"likes",     social,       "Like burst",        7,   11,   pop,   pulse,   solid,  "+128"},
    {"comment",   social,       "Comment",          20,   12,   slide, none,    solid,  "Viewer\nWhere is the export button?"},
    {"progress",  social,       "Progress bar",     26,    4,   fade,  none,    solid,  "68%"},
    {"poll",      social,       "Poll",             17,   17,   slide, none,    solid,  "Which plan?\nBasic 35%\nPro 65%"},
    {"qr",        social,       "QR code",           9,   16,   pop,   none,    solid,  kWebAddress},
};
// clang-format on

constexpr const char* kColorTexts[] = {"#FFC24B", "#FF5C7A", "#8B66FF", "#4FD1A1", "#4FB3FF", "#FFFFFF"};

PropKind kindFromRow(const Row& row) {
    PropKind kind;
    kind.id = QString::fromUtf8(row.id);
    kind.group = row.group;
    kind.name = QString::fromUtf8(row.name);
    kind.width = row.width;
    kind.height = row.height;
    kind.enter = row.enter;
    kind.emphasis = row.emphasis;
    if (row.sampleText) kind.sampleText = QString::fromUtf8(row.sampleText);
    kind.strokes = row.strokes;
    return kind;
}

} // namespace

// Function-local statics: each is built exactly once, also when first reached from several
// threads, and never changes afterwards.

const std::vector<PropKind>& all() {
    static const std::vector<PropKind> kinds = [] {
        std::vector<PropKind> list;
        list.reserve(std::size(kRows));
        for (const Row& row : kRows)
            list.push_back(kindFromRow(row));
        return list;
    }();
    return kinds;
}

const QHash<QString, const PropKind*>& byID() {
    static const QHash<QString, const PropKind*> index = [] {
        QHash<QString, const PropKind*> map;
        for (const PropKind& kind : all())
            if (!map.contains(kind.id)) map.insert(kind.id, &kind);
        return map;
    }();
    return index;
}

const PropKind* kind(const QString& id) {
    return byID().value(id, nullptr);
}

std::vector<PropKind> kinds(PropGroup group) {
    std::vector<PropKind> list;
    for (const PropKind& kind : all())
        if (kind.group == group) list.push_back(kind);
    return list;
}

const std::vector<RGBAColor>& colors() {
    static const std::vector<RGBAColor> palette = [] {
        std::vector<RGBAColor> list;
        for (const char* hex : kColorTexts)
            list.push_back(RGBAColor::parse(QString::fromLatin1(hex)));
        return list;
    }();
    return palette;
}

} // namespace vistrel::PropLibrary
