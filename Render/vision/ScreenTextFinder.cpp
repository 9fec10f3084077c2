#include "Render/vision/ScreenTextFinder.h"

#include "Render/media/MediaError.h"
#include "Render/vision/ScreenFrameReader.h"
#include "VistrelCore/support/CancellationError.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace vistrel::ScreenTextFinder {
namespace {

using Match = NiloElementMatcher::Match;

double clickFrameTime(const ClickEvent& click) {
    return std::max(0.0, click.t - kClickLead);
}

// The box of `length` characters from `index` of the line, narrowed within the word that holds
// them; the line's box when its words don't cover the range.
std::optional<QRectF> rangeBox(const TextRecognizer::Line& line, qsizetype index, qsizetype length) {
    qsizetype offset = 0;
    for (const TextRecognizer::Word& word : line.words) {
        const qsizetype at = line.text.indexOf(word.text, offset);
        if (at < 0) return std::nullopt;
        const qsizetype end = at + word.text.size();
        if (index >= at && index < end && !word.text.isEmpty()) {
            const double unit = word.box.width() / double(word.text.size());
            const qsizetype covered = std::min(length, end - index);
            return QRectF(word.box.left() + unit * double(index - at), word.box.top(), unit * double(covered),
                          word.box.height());
        }
        offset = end;
    }
    return std::nullopt;
}

} // namespace

std::vector<ClickEvent> keptClicks(const Project& project, std::span<const ClickEvent> clicks) {
    const TimeMap map = project.timeMap();
    std::vector<const ClickEvent*> order;
    for (const ClickEvent& click : clicks)
        if (click.button == MouseButton::left && map.keptOutputTime(click.t)) order.push_back(&click);
    std::stable_sort(order.begin(), order.end(),
                     [](const ClickEvent* a, const ClickEvent* b) { return a->t < b->t; });
    std::vector<ClickEvent> kept;
    kept.reserve(order.size());
    for (const ClickEvent* click : order)
        kept.push_back(*click);
    return kept;
}

std::vector<double> frameTimes(const Project& project, std::span<const ClickEvent> clicks) {
    const std::vector<ClickEvent> kept = keptClicks(project, clicks);
    std::vector<double> times;
    for (size_t i = 0; i < kept.size() && i < size_t(kMaxClickFrames); ++i)
        times.push_back(clickFrameTime(kept[i]));
    const double start = project.timeline.trimStart;
    const double end = project.timeline.trimEnd.value_or(project.sourceDuration);
    if (int(times.size()) < kMaxFrames && start < end) {
        const int budget = kMaxFrames - int(times.size());
        const double step = std::max((end - start) / budget, kLeastStep);
        const TimeMap map = project.timeMap();
        int added = 0;
        for (int k = 0; added < budget; ++k) {
            const double t = start + k * step;
            if (!(t < end)) break;
            if (!map.keptOutputTime(t)) continue;
            times.push_back(t);
            ++added;
        }
    }
    return times;
}

std::vector<Candidate> candidates(const std::vector<TextRecognizer::Line>& lines, const QString& phrase) {
    const QString key = [&] {
        const QStringList words = NiloElementMatcher::phrase(phrase).split(u' ', Qt::SkipEmptyParts);
        return words.isEmpty() ? phrase : words.first();
    }();
    std::vector<Candidate> result;
    for (const TextRecognizer::Line& line : lines) {
        const double score = NiloElementMatcher::coverScore(line.text, phrase);
        if (score <= 0) continue;
        Candidate candidate{line.text, line.box, score};
        const qsizetype at = key.isEmpty() ? -1 : line.text.indexOf(key, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            if (const auto box = rangeBox(line, at, key.size())) candidate.box = *box;
            if (score != 3) candidate.label = line.text.mid(at, key.size());
        }
        result.push_back(std::move(candidate));
    }
    return result;
}

std::vector<Match> find(const QString& phrase, const Project& project, std::span<const ClickEvent> clicks,
                        const FrameReader& frames, TextRecognizer& recognizer, const Progress& progress,
                        const Cancelled& cancelled) {
    const std::vector<double> times = frameTimes(project, clicks);
    if (times.empty()) return {};
    const std::vector<ClickEvent> kept = keptClicks(project, clicks);
    // Of clicks sharing a frame, the later one wins.
    const auto clickAt = [&](double s) -> const ClickEvent* {
        const ClickEvent* found = nullptr;
        for (const ClickEvent& click : kept)
            if (std::abs(clickFrameTime(click) - s) <= kTimeTolerance) found = &click;
        return found;
    };

    std::optional<Match> clicked;
    double clickedScore = 0;
    std::optional<Match> best;
    double bestScore = 0;
    std::vector<double> pending = times;
    int read = 0;
    for (const double s : times) {
        if (cancelled && cancelled()) throw CancellationError();
        if (pending.empty() && clicked) break;
        ++read;
        if (progress) progress(double(read) / double(times.size()));
        std::erase_if(pending, [&](double t) { return std::abs(t - s) <= kTimeTolerance; });
        const std::optional<QImage> image = frames(s);
        if (!image || image->isNull()) continue;
        const ClickEvent* click = clickAt(s);
        for (const Candidate& c : candidates(recognizer.recognize(*image), phrase)) {
            const NPoint centre{c.box.x() + c.box.width() / 2, c.box.y() + c.box.height() / 2};
            if (click && click->x >= c.box.left() - kClickReach && click->x <= c.box.right() + kClickReach &&
                click->y >= c.box.top() - kClickReach && click->y <= c.box.bottom() + kClickReach &&
                (!clicked || c.score > clickedScore)) {
                clicked = Match(c.label, click->t, centre, Match::Source::screenText, true);
                clickedScore = c.score;
            }
            if (!best || c.score > bestScore || (c.score == bestScore && s < best->time)) {
                best = Match(c.label, s, centre, Match::Source::screenText, false);
                bestScore = c.score;
            }
        }
    }
    std::vector<Match> result;
    if (clicked) result.push_back(*clicked);
    if (best) result.push_back(*best);
    return result;
}

std::vector<Match> find(const QString& phrase, const Project& project, const QString& packageFolder,
                        std::span<const ClickEvent> clicks, const Progress& progress,
                        const Cancelled& cancelled) {
    if (frameTimes(project, clicks).empty()) return {};
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    if (!recognizer) return {};
    std::optional<ScreenFrameReader> reader;
    try {
        reader.emplace(QDir(packageFolder).filePath(project.media.screen));
    } catch (const MediaError&) {
        return {};
    }
    return find(
        phrase, project, clicks, [&](double s) { return (*reader)(s); }, *recognizer, progress, cancelled);
}

} // namespace vistrel::ScreenTextFinder
