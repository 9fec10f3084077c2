#include "VistrelCore/recording/SampleRecording.h"

#include "VistrelCore/project/Easing.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel::SampleRecording {

namespace {

struct Keyframe {
    double t;
    double x;
    double y;
};

// Held positions: on "+ New project" (1700, 182) for the first click, in the name field while
// typing, on "Create" (1170, 672) for the last click.
constexpr std::array<Keyframe, 8> kPointerPath{{
    {0.0, 900, 800},
    {1.4, 1700, 182},
    {2.2, 1700, 182},
    {3.4, 820, 505},
    {7.2, 830, 505},
    {8.4, 1170, 672},
    {9.4, 1170, 672},
    {12.0, 1300, 900},
}};

struct Phrase {
    double start;
    const char* text;
};

constexpr std::array<Phrase, 3> kPhrases{{
    {0.3, "Let's create a new project in Parq."},
    {3.5, "Give it a name, like Q4 product launch."},
    {8.0, "Then click Create, and you're done."},
}};
constexpr double kWordSpacing = 0.32;
constexpr double kWordLength = 0.28;

struct ClickedElement {
    double t;
    const char* role;
    const char* label;
    double x, y, width, height; // pixels
};

constexpr std::array<ClickedElement, 3> kClicks{{
    {kNewProjectClick, "AXButton", "New project", 1580, 150, 240, 64},
    {kNameFieldClick, "AXTextField", "Project name", 640, 470, 640, 70},
    {kCreateClick, "AXButton", "Create", 1060, 640, 220, 64},
}};

constexpr int kCursorSamplesPerSecond = 60;

NPoint normalized(QPointF pixels) {
    return {pixels.x() / kPixelWidth, pixels.y() / kPixelHeight};
}

int typedLength() {
    return int(typedName.size()); // plain ASCII: one character a code unit
}

} // namespace

QPointF pointerPosition(double seconds) {
    if (!(seconds > kPointerPath.front().t)) return {kPointerPath.front().x, kPointerPath.front().y};
    for (std::size_t k = 1; k < kPointerPath.size(); ++k) {
        const Keyframe& from = kPointerPath[k - 1];
        const Keyframe& to = kPointerPath[k];
        if (seconds > to.t) continue;
        const double u = (seconds - from.t) / std::max(0.001, to.t - from.t);
        const double eased = Easing::easeInOutCubic(u);
        return {from.x + eased * (to.x - from.x), from.y + eased * (to.y - from.y)};
    }
    return {kPointerPath.back().x, kPointerPath.back().y};
}

int typedCharacterCount(double seconds) {
    if (!(seconds >= kTypingStart)) return 0;
    const double typed = std::floor(typedLength() * (seconds - kTypingStart) / kTypingSeconds) + 1;
    return int(std::min<double>(typedLength(), typed));
}

std::vector<Transcript::Word> transcriptWords() {
    std::vector<Transcript::Word> words;
    for (const Phrase& phrase : kPhrases) {
        const QStringList pieces = QString::fromUtf8(phrase.text).split(u' ', Qt::SkipEmptyParts);
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            const double start = phrase.start + kWordSpacing * double(j);
            words.emplace_back(pieces[j], start, start + kWordLength);
        }
    }
    return words;
}

InputLog inputLog() {
    InputLog log;
    const int sampleCount = int(kDurationSeconds) * kCursorSamplesPerSecond + 1;
    log.cursor.reserve(std::size_t(sampleCount));
    for (int i = 0; i < sampleCount; ++i) {
        const double t = double(i) / kCursorSamplesPerSecond;
        const NPoint at = normalized(pointerPosition(t));
        log.cursor.push_back(CursorSample{t, at.x, at.y, 0});
    }

    for (const ClickedElement& clicked : kClicks) {
        const NPoint at = normalized(pointerPosition(clicked.t));
        UIElementInfo element;
        element.role = QString::fromUtf8(clicked.role);
        element.label = QString::fromUtf8(clicked.label);
        element.appName = appName;
        element.frame = NRect{clicked.x / kPixelWidth, clicked.y / kPixelHeight, clicked.width / kPixelWidth,
                              clicked.height / kPixelHeight};
        ClickEvent click;
        click.t = clicked.t;
        click.x = at.x;
        click.y = at.y;
        click.button = MouseButton::left;
        click.clickCount = 1;
        click.element = element;
        log.clicks.push_back(click);
    }

    for (int i = 0; i < typedLength(); ++i)
        log.keys.push_back(
            KeyEvent{kTypingStart + double(i) * kTypingSeconds / typedLength(), true, std::nullopt});
    log.keys.push_back(KeyEvent{kSaveShortcut, false, saveShortcut});
    return log;
}

} // namespace vistrel::SampleRecording
