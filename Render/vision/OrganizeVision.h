#pragma once

#include "Render/platform/TextRecognizer.h"
#include "VistrelCore/organize/OrganizeInfo.h"
#include "VistrelCore/organize/OrganizeInput.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QDateTime>
#include <QImage>

#include <optional>
#include <vector>

// What the background organiser needs to name, tag and sum up a shot or a recording without a
// language model: change fingerprints and content hashes, an analysis of the item's text on
// screen, and the record made from it with the built-in rules. Everything runs on the machine.
// No on-device image classifier exists here, so inputs carry no image labels. Nothing throws.
namespace vistrel::OrganizeVision {

inline constexpr int kTextSide = 3000;  // pictures are read at most this large
inline constexpr int kFrameSide = 2000; // video frames are taken at most this large
inline constexpr qsizetype kTranscriptLimit = 6000;
inline constexpr int kStoredTextLimit = 8000;

// The recognised lines, trimmed, without empty ones, ordered top to bottom (ties keep the
// recognizer's order). None without a recognizer.
std::vector<OrganizeTextLine> textLines(const QImage& image, TextRecognizer* recognizer);
// The frame of the video at `seconds` (negative counts as 0); nothing for a missing or unreadable file.
std::optional<QImage> frame(const QString& videoPath, double seconds);

QString fingerprint(const ShotPackage& package);
// Nothing when original.png can't be opened.
std::optional<QString> contentHash(const ShotPackage& package);
// Nothing when original.png can't be read as a picture.
std::optional<OrganizeInput> analyze(const ShotPackage& package, const Shot& shot,
                                     TextRecognizer* recognizer);

// The stamp of the screen video and input log, the transcript's word count and the duration.
QString fingerprint(const QString& packageFolder, const Project& project);
QString contentHash(const QString& packageFolder, const Project& project);
// From the input log's clicks, one frame at a third of the recording, and the transcript. A
// missing screen video or input log only means less to go on.
OrganizeInput analyze(const QString& packageFolder, const Project& project, TextRecognizer* recognizer);

// The record with the heuristics' tags, title (dropped when it holds personal data) and summary
// (masked), and the masked on-screen text; what else `previous` holds is kept.
OrganizeInfo makeInfo(const OrganizeInput& input, const std::optional<OrganizeInfo>& previous,
                      const QString& stamp, const QString& contentHash,
                      const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace vistrel::OrganizeVision
