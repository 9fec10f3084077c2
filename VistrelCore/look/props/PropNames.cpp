#include "VistrelCore/look/props/PropNames.h"

#include "VistrelCore/project/Annotation.h"

#include <QCoreApplication>
#include <QHash>

namespace vistrel::PropNames {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("PropNames", text);
}

const QHash<QString, const char*>& titles() {
    static const QHash<QString, const char*> table{
        {"arrow", QT_TRANSLATE_NOOP("PropNames", "Arrow")},
        {"curve", QT_TRANSLATE_NOOP("PropNames", "Curved arrow")},
        {"hand", QT_TRANSLATE_NOOP("PropNames", "Hand")},
        {"ring", QT_TRANSLATE_NOOP("PropNames", "Pulse ring")},
        {"ripple", QT_TRANSLATE_NOOP("PropNames", "Click ripple")},
        {"here", QT_TRANSLATE_NOOP("PropNames", "Click here")},
        {"double", QT_TRANSLATE_NOOP("PropNames", "Two-way arrow")},
        {"tap", QT_TRANSLATE_NOOP("PropNames", "Finger tap")},
        {"laser", QT_TRANSLATE_NOOP("PropNames", "Laser dot")},
        {"halo", QT_TRANSLATE_NOOP("PropNames", "Cursor halo")},
        {"newb", QT_TRANSLATE_NOOP("PropNames", "New badge")},
        {"look", QT_TRANSLATE_NOOP("PropNames", "Look here")},
        {"box", QT_TRANSLATE_NOOP("PropNames", "Box")},
        {"circle", QT_TRANSLATE_NOOP("PropNames", "Circle")},
        {"marker", QT_TRANSLATE_NOOP("PropNames", "Marker")},
        {"under", QT_TRANSLATE_NOOP("PropNames", "Underline")},
        {"spot", QT_TRANSLATE_NOOP("PropNames", "Spotlight")},
        {"lens", QT_TRANSLATE_NOOP("PropNames", "Magnifier")},
        {"corners", QT_TRANSLATE_NOOP("PropNames", "Focus corners")},
        {"dash", QT_TRANSLATE_NOOP("PropNames", "Dashed box")},
        {"glowbox", QT_TRANSLATE_NOOP("PropNames", "Glow outline")},
        {"strike", QT_TRANSLATE_NOOP("PropNames", "Cross out")},
        {"squig", QT_TRANSLATE_NOOP("PropNames", "Squiggle")},
        {"blob", QT_TRANSLATE_NOOP("PropNames", "Soft highlight")},
        {"bracket", QT_TRANSLATE_NOOP("PropNames", "Bracket")},
        {"bubble", QT_TRANSLATE_NOOP("PropNames", "Speech bubble")},
        {"tip", QT_TRANSLATE_NOOP("PropNames", "Tooltip")},
        {"step", QT_TRANSLATE_NOOP("PropNames", "Step badge")},
        {"key", QT_TRANSLATE_NOOP("PropNames", "Key caps")},
        {"lower", QT_TRANSLATE_NOOP("PropNames", "Name tag")},
        {"note", QT_TRANSLATE_NOOP("PropNames", "Sticky note")},
        {"info", QT_TRANSLATE_NOOP("PropNames", "Info banner")},
        {"warnb", QT_TRANSLATE_NOOP("PropNames", "Warning banner")},
        {"steps", QT_TRANSLATE_NOOP("PropNames", "Step tracker")},
        {"check", QT_TRANSLATE_NOOP("PropNames", "Checklist")},
        {"quote", QT_TRANSLATE_NOOP("PropNames", "Quote card")},
        {"timer", QT_TRANSLATE_NOOP("PropNames", "Countdown")},
        {"ok", QT_TRANSLATE_NOOP("PropNames", "Check")},
        {"no", QT_TRANSLATE_NOOP("PropNames", "Cross")},
        {"warn", QT_TRANSLATE_NOOP("PropNames", "Warning")},
        {"thumb", QT_TRANSLATE_NOOP("PropNames", "Thumbs up")},
        {"party", QT_TRANSLATE_NOOP("PropNames", "Party")},
        {"idea", QT_TRANSLATE_NOOP("PropNames", "Idea")},
        {"confetti", QT_TRANSLATE_NOOP("PropNames", "Confetti")},
        {"spark", QT_TRANSLATE_NOOP("PropNames", "Sparkle")},
        {"heart", QT_TRANSLATE_NOOP("PropNames", "Heart")},
        {"fire", QT_TRANSLATE_NOOP("PropNames", "Fire")},
        {"eyes", QT_TRANSLATE_NOOP("PropNames", "Eyes")},
        {"rocket", QT_TRANSLATE_NOOP("PropNames", "Rocket")},
        {"star", QT_TRANSLATE_NOOP("PropNames", "Star")},
        {"clock", QT_TRANSLATE_NOOP("PropNames", "Clock")},
        {"think", QT_TRANSLATE_NOOP("PropNames", "Thinking")},
        {"wave", QT_TRANSLATE_NOOP("PropNames", "Wave")},
        {"lock", QT_TRANSLATE_NOOP("PropNames", "Lock")},
        {"title", QT_TRANSLATE_NOOP("PropNames", "Pop title")},
        {"typer", QT_TRANSLATE_NOOP("PropNames", "Typewriter")},
        {"chapter", QT_TRANSLATE_NOOP("PropNames", "Chapter card")},
        {"word", QT_TRANSLATE_NOOP("PropNames", "Kinetic word")},
        {"subbar", QT_TRANSLATE_NOOP("PropNames", "Subtitle bar")},
        {"hiword", QT_TRANSLATE_NOOP("PropNames", "Highlight word")},
        {"blur", QT_TRANSLATE_NOOP("PropNames", "Blur")},
        {"pix", QT_TRANSLATE_NOOP("PropNames", "Pixelate")},
        {"redact", QT_TRANSLATE_NOOP("PropNames", "Redact bar")},
        {"line", QT_TRANSLATE_NOOP("PropNames", "Line")},
        {"rect", QT_TRANSLATE_NOOP("PropNames", "Rectangle")},
        {"pill", QT_TRANSLATE_NOOP("PropNames", "Pill")},
        {"dot", QT_TRANSLATE_NOOP("PropNames", "Dot")},
        {"tri", QT_TRANSLATE_NOOP("PropNames", "Triangle")},
        {"connector", QT_TRANSLATE_NOOP("PropNames", "Dotted connector")},
        {"subscribe", QT_TRANSLATE_NOOP("PropNames", "Subscribe")},
        {"follow", QT_TRANSLATE_NOOP("PropNames", "Follow")},
        {"likes", QT_TRANSLATE_NOOP("PropNames", "Like burst")},
        {"comment", QT_TRANSLATE_NOOP("PropNames", "Comment")},
        {"progress", QT_TRANSLATE_NOOP("PropNames", "Progress bar")},
        {"poll", QT_TRANSLATE_NOOP("PropNames", "Poll")},
        {"qr", QT_TRANSLATE_NOOP("PropNames", "QR code")},
    };
    return table;
}

const QHash<QString, const char*>& defaultTexts() {
    static const QHash<QString, const char*> table{
        {"here", QT_TRANSLATE_NOOP("PropNames", "Click here")},
        {"newb", QT_TRANSLATE_NOOP("PropNames", "NEW")},
        {"look", QT_TRANSLATE_NOOP("PropNames", "Look here")},
        {"bubble", QT_TRANSLATE_NOOP("PropNames", "Name it first")},
        {"tip", QT_TRANSLATE_NOOP("PropNames", "Then press Create")},
        {"lower", QT_TRANSLATE_NOOP("PropNames", "Maya \u00B7 Product lead")},
        {"note", QT_TRANSLATE_NOOP("PropNames", "Tip: name it before you create")},
        {"info", QT_TRANSLATE_NOOP("PropNames", "Names can be changed later")},
        {"warnb", QT_TRANSLATE_NOOP("PropNames", "Don\u2019t close this window")},
        {"check", QT_TRANSLATE_NOOP("PropNames", "Open Planner\nName the project\nPress Create")},
        {"quote", QT_TRANSLATE_NOOP("PropNames", "This saved us a week of editing.\n\u2014 Early tester")},
        {"title", QT_TRANSLATE_NOOP("PropNames", "Ship it in *2 clicks*")},
        {"typer", QT_TRANSLATE_NOOP("PropNames", "Q4 product launch")},
        {"chapter", QT_TRANSLATE_NOOP("PropNames", "Chapter 2\nCreate the project")},
        {"word", QT_TRANSLATE_NOOP("PropNames", "FAST")},
        {"subbar", QT_TRANSLATE_NOOP("PropNames", "Then click *Create*, and you\u2019re done.")},
        {"hiword", QT_TRANSLATE_NOOP("PropNames", "Just *two clicks*")},
        {"subscribe", QT_TRANSLATE_NOOP("PropNames", "Subscribe")},
        {"follow", QT_TRANSLATE_NOOP("PropNames", "@maya \u00B7 Follow")},
        {"comment", QT_TRANSLATE_NOOP("PropNames", "Maya\nWhere is the export button?")},
        {"poll", QT_TRANSLATE_NOOP("PropNames", "Which plan?\nStarter 35%\nTeam 65%")},
    };
    return table;
}

} // namespace

QString title(const PropKind& kind) {
    // A number, the same in every language.
    if (kind.id == QStringLiteral("hundred")) return QStringLiteral("100");
    if (const auto found = titles().constFind(kind.id); found != titles().constEnd()) return translated(*found);
    return kind.name;
}

QString title(PropGroup group) {
    switch (group) {
    case PropGroup::pointers: return translated(QT_TRANSLATE_NOOP("PropNames", "Pointers"));
    case PropGroup::highlighters: return translated(QT_TRANSLATE_NOOP("PropNames", "Highlighters"));
    case PropGroup::callouts: return translated(QT_TRANSLATE_NOOP("PropNames", "Callouts"));
    case PropGroup::stickers: return translated(QT_TRANSLATE_NOOP("PropNames", "Stickers"));
    case PropGroup::text: return translated(QT_TRANSLATE_NOOP("PropNames", "Text"));
    case PropGroup::privacy: return translated(QT_TRANSLATE_NOOP("PropNames", "Privacy"));
    case PropGroup::shapes: return translated(QT_TRANSLATE_NOOP("PropNames", "Shapes"));
    case PropGroup::social: return translated(QT_TRANSLATE_NOOP("PropNames", "Social & progress"));
    }
    return {};
}

QString title(PropEnter enter) {
    switch (enter) {
    case PropEnter::pop: return translated(QT_TRANSLATE_NOOP("PropNames", "Pop"));
    case PropEnter::fade: return translated(QT_TRANSLATE_NOOP("PropNames", "Fade"));
    case PropEnter::slide: return translated(QT_TRANSLATE_NOOP("PropNames", "Slide"));
    case PropEnter::draw: return translated(QT_TRANSLATE_NOOP("PropNames", "Draw on"));
    case PropEnter::type: return translated(QT_TRANSLATE_NOOP("PropNames", "Type out"));
    }
    return {};
}

QString title(PropExit exit) {
    switch (exit) {
    case PropExit::fade: return translated(QT_TRANSLATE_NOOP("PropNames", "Fade out"));
    case PropExit::shrink: return translated(QT_TRANSLATE_NOOP("PropNames", "Shrink"));
    }
    return {};
}

QString title(PropEmphasis emphasis) {
    switch (emphasis) {
    case PropEmphasis::none: return translated(QT_TRANSLATE_NOOP("PropNames", "Still"));
    case PropEmphasis::pulse: return translated(QT_TRANSLATE_NOOP("PropNames", "Pulse"));
    case PropEmphasis::wiggle: return translated(QT_TRANSLATE_NOOP("PropNames", "Wiggle"));
    case PropEmphasis::bounce: return translated(QT_TRANSLATE_NOOP("PropNames", "Bounce"));
    case PropEmphasis::glow: return translated(QT_TRANSLATE_NOOP("PropNames", "Glow"));
    }
    return {};
}

std::optional<QString> defaultText(const PropKind& kind) {
    if (const auto found = defaultTexts().constFind(kind.id); found != defaultTexts().constEnd())
        return translated(*found);
    return kind.sampleText;
}

std::optional<QString> label(const Annotation& annotation) {
    const PropKind* kind = annotation.propKind();
    if (!kind) return std::nullopt;
    QString text = annotation.text;
    text.remove(u'*');
    text.replace(u'\n', u' ');
    if (kind->sampleText && !text.isEmpty() && kind->id != QStringLiteral("qr"))
        return QCoreApplication::translate("PropNames", "%1 \u201C%2\u201D").arg(title(*kind), text);
    return title(*kind);
}

} // namespace vistrel::PropNames
