#pragma once

#include "Render/platform/TextRecognizer.h"
#include "VistrelCore/assistant/NiloElementMatcher.h"
#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/project/Project.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Finds where a named thing (a button caption, a menu item, a heading) is shown in a screen
// recording: frames just before the left clicks and frames spread over the edit are read with
// text recognition. Answers the best match the user clicked and the best match anywhere, as
// on-screen text candidates for the assistant's element matcher. Holds no state.
namespace vistrel::ScreenTextFinder {

inline constexpr int kMaxClickFrames = 60;
inline constexpr int kMaxFrames = 90;
inline constexpr double kClickLead = 0.12; // seconds before a click its frame is taken
inline constexpr double kLeastStep = 1.0;  // seconds between spread frames
inline constexpr double kTimeTolerance = 0.002;
inline constexpr double kClickReach = 0.02; // a click hits a text box grown by this much

// The frame at a time (recording seconds); nothing when it cannot be produced.
using FrameReader = std::function<std::optional<QImage>(double seconds)>;
using Progress = std::function<void(double)>;
using Cancelled = std::function<bool()>;

// A line of recognised text that names the phrase, placed on the frame (normalised, y down).
struct Candidate {
    QString label;
    QRectF box;
    double score = 0;
};

// The left clicks whose moment survives the edit, earliest first (log order on ties).
std::vector<ClickEvent> keptClicks(const Project& project, std::span<const ClickEvent> clicks);
// The times to look at: one just before each of the first 60 kept clicks, then up to the rest of
// the budget of 90 spread at least a second apart over the kept parts of the edit.
std::vector<double> frameTimes(const Project& project, std::span<const ClickEvent> clicks);
// The recognised lines that name `phrase`, each placed on its key word when the line has it.
std::vector<Candidate> candidates(const std::vector<TextRecognizer::Line>& lines, const QString& phrase);

// The clicked match first, then the best match; either may be missing. Throws
// CancellationError when `cancelled` answers true between frames.
std::vector<NiloElementMatcher::Match> find(const QString& phrase, const Project& project,
                                            std::span<const ClickEvent> clicks, const FrameReader& frames,
                                            TextRecognizer& recognizer, const Progress& progress = {},
                                            const Cancelled& cancelled = {});
// The same over the project's screen video with the system's recognizer; an unreadable video
// gives no matches.
std::vector<NiloElementMatcher::Match> find(const QString& phrase, const Project& project,
                                            const QString& packageFolder, std::span<const ClickEvent> clicks,
                                            const Progress& progress = {}, const Cancelled& cancelled = {});

} // namespace vistrel::ScreenTextFinder
