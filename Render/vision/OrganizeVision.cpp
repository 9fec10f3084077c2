#include "Render/vision/OrganizeVision.h"
#include "VistrelCore/support/TextUnits.h"

#include "Render/media/MediaError.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/vision/ScreenFrameReader.h"
#include "VistrelCore/organize/OrganizeHasher.h"
#include "VistrelCore/organize/OrganizeHeuristics.h"
#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vistrel::OrganizeVision {
namespace {

constexpr int kLeastLabel = 3;
constexpr int kMostLabel = 29;
constexpr int kClickedLabels = 5;
constexpr int kStoredLabels = 5;
constexpr int kAutoTags = 6;
constexpr double kEndMargin = 0.25; // seconds before a take's end its last frame is read

QString mediaStamp(const QString& packageFolder, const Project& project) {
    const QDir folder(packageFolder);
    return OrganizeHasher::stamp(
        {folder.filePath(project.media.screen), folder.filePath(project.media.inputLog)});
}

// The shortest decimal text that reads back as `value`; whole numbers keep one decimal place.
QString decimalText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

// Names by count, highest first; equal counts by name.
QStringList byCount(const QHash<QString, int>& counts) {
    QStringList names = counts.keys();
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int ca = counts.value(a), cb = counts.value(b);
        return ca != cb ? ca > cb : a < b;
    });
    return names;
}

} // namespace

std::vector<OrganizeTextLine> textLines(const QImage& image, TextRecognizer* recognizer) {
    if (!recognizer || image.isNull()) return {};
    QImage readable = image;
    if (std::max(image.width(), image.height()) > kTextSide) {
        const QImage smaller = ShotImaging::downscaled(image, kTextSide);
        if (!smaller.isNull()) readable = smaller;
    }
    std::vector<OrganizeTextLine> lines;
    for (const TextRecognizer::Line& line : recognizer->recognize(readable)) {
        const QString text = trimmedSpacesAndTabs(line.text);
        if (text.isEmpty()) continue;
        lines.push_back({text, line.box.height(), line.box.top()});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    return lines;
}

// The frames of a video at these moments, in order, each at most kFrameSide; those that cannot
// be read are left out.
std::vector<QImage> frames(const QString& videoPath, const std::vector<double>& moments) {
    std::vector<QImage> images;
    if (!QFileInfo::exists(videoPath)) return images;
    try {
        ScreenFrameReader reader(videoPath);
        for (const double seconds : moments) {
            std::optional<QImage> image = reader(std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0);
            if (!image) continue;
            if (std::max(image->width(), image->height()) > kFrameSide)
                *image = image->scaled(kFrameSide, kFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            images.push_back(std::move(*image));
        }
    } catch (const MediaError&) {
    }
    return images;
}

// Text typed or opened as a take goes on shows only on later frames, so the take is read a
// third of the way in (where its subject usually shows), two thirds in and near its end.
std::vector<double> readMoments(double duration) {
    if (!(duration > 0) || !std::isfinite(duration)) return {1};
    std::vector<double> moments = {duration / 3, duration * 2 / 3};
    // A short take ends before its margin: its two thirds are its end.
    if (duration - kEndMargin > moments.back()) moments.push_back(duration - kEndMargin);
    return moments;
}

QString fingerprint(const ShotPackage& package) {
    return OrganizeHasher::stamp({package.originalURL()});
}

std::optional<QString> contentHash(const ShotPackage& package) {
    return OrganizeHasher::contentHash(package.originalURL(), OrganizeHasher::kShotContentLimit);
}

std::optional<OrganizeInput> analyze(const ShotPackage& package, const Shot& shot,
                                     TextRecognizer* recognizer) {
    const std::optional<QImage> image = ShotImaging::loadImage(package.originalURL());
    if (!image) return std::nullopt;
    OrganizeInput input;
    input.kind = OrganizeInput::Kind::shot;
    input.title = shot.title;
    if (shot.capture.appName) input.appNames = {*shot.capture.appName};
    input.windowTitle = shot.capture.windowTitle;
    input.url = shot.capture.url;
    input.lines = textLines(*image, recognizer);
    return input;
}

QString fingerprint(const QString& packageFolder, const Project& project) {
    const qsizetype words = project.transcript ? qsizetype(project.transcript->words.size()) : -1;
    const double tenths = std::isfinite(project.sourceDuration) ? std::trunc(project.sourceDuration * 10) : 0;
    return mediaStamp(packageFolder, project) + QStringLiteral("|t") + QString::number(words) +
           QStringLiteral("|d") + QString::number(qint64(std::clamp(tenths, -9e15, 9e15)));
}

QString contentHash(const QString& packageFolder, const Project& project) {
    OrganizeHasher hasher;
    hasher.combine(mediaStamp(packageFolder, project));
    hasher.combine(project.transcript ? project.transcript->text() : QString());
    hasher.combine(decimalText(project.sourceDuration));
    return hasher.hex();
}

OrganizeInput analyze(const QString& packageFolder, const Project& project, TextRecognizer* recognizer) {
    const InputLog log = ProjectPackage(packageFolder).loadInputLog(project);
    QHash<QString, int> apps, labels;
    for (const ClickEvent& click : log.clicks) {
        if (!click.element) continue;
        if (click.element->appName && !click.element->appName->isEmpty()) ++apps[*click.element->appName];
        if (const auto& label = click.element->label;
            label && label->size() >= kLeastLabel && label->size() <= kMostLabel)
            ++labels[*label];
    }
    OrganizeInput input;
    input.kind = OrganizeInput::Kind::recording;
    input.title = project.name;
    input.appNames = byCount(apps);
    input.clickedLabels = byCount(labels).mid(0, kClickedLabels);
    // Each line once: what stays on screen is read on every frame.
    QSet<QString> seen;
    for (const QImage& picture : frames(QDir(packageFolder).filePath(project.media.screen), readMoments(project.sourceDuration)))
        for (OrganizeTextLine& line : textLines(picture, recognizer))
            if (!seen.contains(line.text)) {
                seen.insert(line.text);
                input.lines.push_back(std::move(line));
            }
    if (project.transcript) input.transcript = project.transcript->text().left(kTranscriptLimit);
    input.duration = project.sourceDuration;
    input.windowTitle = project.capture.documentTitle;
    return input;
}

OrganizeInfo makeInfo(const OrganizeInput& input, const std::optional<OrganizeInfo>& previous,
                      const QString& stamp, const QString& contentHash, const QDateTime& now) {
    OrganizeInfo info = previous.value_or(OrganizeInfo{});
    info.organizer = 1;
    info.stamp = stamp;
    info.contentHash = contentHash;
    info.autoTags = OrganizeHeuristics::tags(input, kAutoTags);
    info.appNames = input.appNames;
    info.labels.clear();
    for (size_t i = 0; i < input.labels.size() && i < size_t(kStoredLabels); ++i)
        info.labels.append(input.labels[i].first);
    const std::optional<QString> title = OrganizeHeuristics::title(input, info.autoTags);
    // The transcript's words reach the title already masked, so a title is dropped for a mask
    // as much as for what redaction would still find.
    info.suggestedTitle = title && !OrganizeText::holdsPrivateData(*title) ? title : std::nullopt;
    const std::optional<QString> summary =
        OrganizeHeuristics::summary(input, info.autoTags, info.suggestedTitle);
    info.summary = summary ? std::optional(OrganizeText::redact(*summary)) : std::nullopt;
    info.summaryEngine = summary ? std::optional(QStringLiteral("heuristic")) : std::nullopt;
    const QString text = OrganizeText::redactedPrefix(input.text(), kStoredTextLimit);
    info.text = text.isEmpty() ? std::nullopt : std::optional(text);
    info.updated = now;
    return info;
}

} // namespace vistrel::OrganizeVision
