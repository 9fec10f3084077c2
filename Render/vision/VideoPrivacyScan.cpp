#include "Render/vision/VideoPrivacyScan.h"

#include "Render/media/MediaError.h"
#include "Render/vision/ScreenFrameReader.h"
#include "Render/vision/PIIScanner.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vistrel::VideoPrivacyScan {
namespace {

struct Open {
    PIIFinding finding;
    double lastSeen = 0;
    qsizetype opened = 0; // items still open at the end are listed in the order they opened
};

QPointF centre(const NRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

} // namespace

std::vector<PIIFinding> scan(double start, double end, const FrameReader& frames, const PIIDetector::Kinds& kinds,
                             double rate, TextRecognizer* text, FaceDetector* faces, const Progress& progress,
                             const Cancelled& cancelled) {
    const double r = std::max(0.2, std::isfinite(rate) ? rate : 1);
    const double step = 1 / r, half = 0.5 / r, gap = 1.6 / r;
    const double last = std::max(end, start + 0.01);
    const qsizetype samples = std::max<qsizetype>(1, qsizetype(std::ceil((last - start) / step)));
    QHash<QString, Open> open;
    std::vector<PIIFinding> closed;
    qsizetype produced = 0, openings = 0;
    for (qsizetype i = 0; i < samples; ++i) {
        if (cancelled && cancelled()) throw CancellationError();
        const double t = std::fma(double(i), step, start);
        if (progress) progress(double(i + 1) / samples);
        const std::optional<QImage> image = frames(t);
        if (!image || image->isNull()) continue;
        ++produced;
        QSet<QString> seen;
        for (const ImageFinding& hit : PIIScanner::scan(*image, kinds, text, faces)) {
            QString key = PIIDetector::rawValue(hit.kind) + u'|' + hit.text;
            if (hit.kind == PIIDetector::Kind::face) {
                const QString* nearest = nullptr;
                double distance = 0, width = 0;
                for (auto it = open.cbegin(); it != open.cend(); ++it) {
                    const PIIFinding& f = it->finding;
                    if (f.kind != PIIDetector::Kind::face || t - it->lastSeen > gap || seen.contains(it.key()) ||
                        f.positions.empty())
                        continue;
                    const NRect& rect = f.positions.back().rect;
                    const QPointF d = centre(rect) - centre(hit.rect);
                    const double length = std::hypot(d.x(), d.y());
                    if (!nearest || length < distance) {
                        nearest = &it.key();
                        distance = length;
                        width = std::max(rect.width, hit.rect.width);
                    }
                }
                const double limit = width <= 0.04 ? 0.048 : 1.2 * width;
                key = nearest && distance < limit ? *nearest : QStringLiteral("face|") + uuidText(newId());
                seen.insert(key);
            }
            auto it = open.find(key);
            if (it != open.end() && t - it->lastSeen <= gap) {
                it->finding.range = TimeRange(it->finding.range.start, std::max(it->finding.range.end, t + half));
                it->finding.positions.push_back({t, hit.rect});
                it->lastSeen = t;
                continue;
            }
            if (it != open.end()) closed.push_back(it->finding);
            open.insert(key, Open{PIIFinding(hit.kind, hit.text, TimeRange(t - half, t + half), {{t, hit.rect}}), t,
                                  openings++});
        }
        for (auto it = open.begin(); it != open.end();) {
            if (t - it->lastSeen > gap) {
                closed.push_back(it->finding);
                it = open.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (produced == 0) throw VistrelError::missingMedia(QStringLiteral("screen video"));
    std::vector<Open> remaining(open.begin(), open.end());
    std::sort(remaining.begin(), remaining.end(), [](const Open& a, const Open& b) { return a.opened < b.opened; });
    for (const Open& item : remaining) closed.push_back(item.finding);
    for (PIIFinding& f : closed) {
        const double s = std::max(f.range.start, start);
        f.range = TimeRange(s, std::max(s, std::min(f.range.end, std::max(start, end))));
    }
    std::stable_sort(closed.begin(), closed.end(), [](const PIIFinding& a, const PIIFinding& b) {
        return a.range.start < b.range.start;
    });
    return closed;
}

std::vector<PIIFinding> scan(const Project& project, const QString& packageFolder, const PIIDetector::Kinds& kinds,
                             double rate, const Progress& progress, const Cancelled& cancelled) {
    std::optional<ScreenFrameReader> reader;
    try {
        reader.emplace(QDir(packageFolder).filePath(project.media.screen));
    } catch (const MediaError&) {
        throw VistrelError::missingMedia(QStringLiteral("screen video"));
    }
    const FrameReader frames = [&](double seconds) { return (*reader)(seconds); };
    const double start = project.timeline.trimStart;
    const double end = project.timeline.trimEnd.value_or(project.sourceDuration);
    const auto text = TextRecognizer::system();
    const auto faces = FaceDetector::system();
    return scan(start, end, frames, kinds, rate, text.get(), faces.get(), progress, cancelled);
}

} // namespace vistrel::VideoPrivacyScan
