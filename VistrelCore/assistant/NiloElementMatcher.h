#pragma once

#include "VistrelCore/project/NPoint.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace vistrel {

class Project;
struct ClickEvent;

// Finds when, and where in the frame, a thing the user names is seen in the recording: among
// the clicked elements, then the guide's steps, then the narration's words.
namespace NiloElementMatcher {

struct Match {
    enum class Source { click, guideStep, word, screenText };
    QString label;
    double time = 0; // source seconds
    std::optional<NPoint> point;
    Source source = Source::click;
    bool clicked = true;

    Match() = default;
    Match(QString label, double time, std::optional<NPoint> point, Source source,
          std::optional<bool> clicked = std::nullopt)
        : label(std::move(label)), time(time), point(point), source(source),
          clicked(clicked.value_or(source == Source::click)) {}
    bool operator==(const Match&) const = default;
};

// The significant lower-case words of a label or phrase, in order; a text made only of stop
// words keeps them all.
QStringList words(const QString& text);
// The words joined with single spaces: the key of the on-screen search results.
QString phrase(const QString& text);
// How well candidate words cover target words, 0 to 3.
double score(const QStringList& candidate, const QStringList& target);
// How well a text found on screen stands for the target; 0 means not at all.
double coverScore(const QString& found, const QString& target);
// The best match for `target` in the project and the clicks, or none.
std::optional<Match> bestMatch(const QString& target, const Project& project, std::span<const ClickEvent> clicks);

} // namespace NiloElementMatcher

} // namespace vistrel
