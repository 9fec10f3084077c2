#pragma once

#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/inputs/KeyEvent.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class Project;

// Turns the clicks and shortcuts of a recording into a numbered guide, and writes guides out as
// Markdown, an HTML page and an interactive click-through page. Pure functions on values.
namespace GuideBuilder {

// The thresholds of the click pass and of menu merging, in seconds and normalised units.
struct Options {
    double minClickGap = 0.45;      // clicks closer than this to the last accepted one are ignored
    double sameSpotWindow = 1.5;    // a click this soon after a step ...
    double sameSpotDistance = 0.01; // ... and this close to its marker is ignored
    double stepLead = 0.05;         // a click step starts this much before its click
    double repeatWindow = 1.5;      // an unlabelled repeat of the last title this soon is dropped
    double menuItemGap = 6;         // menu items later than this after the previous click end a path
    int labelCharacters = 60;       // labels are cut to this many characters in step titles
};

// A guide from the recording's input log and its project, with the default options.
Guide guide(const InputLog& log, const Project& project);

// The guide of the clicks and key events inside the project's trim window: one step per
// meaningful click (menu paths merged, quick unlabelled repeats dropped) and one per shortcut,
// in time order. Never fails; the lists need not be sorted.
Guide build(const std::vector<ClickEvent>& clicks, const std::vector<KeyEvent>& keys, const Project& project,
            const Options& options = {});

// The instruction for one click, such as "Click **Save**" or "Click the text field and type your text".
QString phrase(const ClickEvent& click, bool typingFollows, const Options& options = {});

// Merges menu paths ("Choose **File › Export**") and drops quick unlabelled repeats.
// `steps` and the `clicks` they came from have equal length and order. A drop-down opened by a
// click and chosen from with the keyboard (a key with its `choice` before the next click) is a
// choice from it, as a click on the entry would be.
std::vector<GuideStep> menuPhrase(const std::vector<GuideStep>& steps, const std::vector<ClickEvent>& clicks,
                                  const Options& options = {}, const std::vector<KeyEvent>& keys = {});

// ---- Writers --------------------------------------------------------------------------------

// What the step's picture shows, for its alternative text: the control its instruction names
// ("The Save button"), else the instruction itself, and after " in " the page or dialog the step
// was taken in, else `context` (the guide's subject).
QString altText(const GuideStep& step, const QString& context);

// The picture of a step for the HTML pages: its encoded bytes, their MIME type and, when known,
// its size in pixels (the page's <img> keeps room for it before the picture loads).
struct ImageData {
    QByteArray bytes;
    QString mimeType;
    QSize size;
};

// Both take a step's position (0 for the first step) and are called once per step, in order.
using ImageNameFunction = std::function<std::optional<QString>(int)>;
using ImageDataFunction = std::function<std::optional<ImageData>(int)>;

// The Markdown document: a title heading, the intro, then one numbered heading per step with
// its detail and, where `imageName` gives a path, a picture reference. Texts keep their **bold**
// spans; each becomes one line, and characters that would start markup of their own (HTML,
// links, code, headings, lists, quotes) are backslash-escaped.
QString markdown(const Guide& guide, const ImageNameFunction& imageName);

// One self-contained HTML page with its style sheet and the pictures inline. Every text of the
// guide is escaped; **bold** spans become <strong>.
QString html(const Guide& guide, const ImageDataFunction& imageData);

// One self-contained HTML page that plays the steps with pictures as a click-through demo; steps
// without a picture are left out, and so is the intro.
QString interactiveHTML(const Guide& guide, const ImageDataFunction& imageData);

// Where the guide export keeps a Markdown guide: "guide.md" beside the folder "images" with the
// step pictures "images/step-01.png", "images/step-02.png", ... (numbered from 1).
inline constexpr QLatin1StringView kMarkdownFileName{"guide.md"};
inline constexpr QLatin1StringView kMarkdownImagesFolder{"images"};
QString markdownImagePath(int position);

} // namespace GuideBuilder

} // namespace vistrel
