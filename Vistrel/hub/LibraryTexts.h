#pragma once

#include "VistrelCore/project/Project.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vistrel::LibraryTexts {

// The length of an edit as "m:ss", minutes not folded into hours (75:03); a negative or
// non-finite length reads "0:00".
QString durationText(double seconds);
// The edited length of the project as the card and the tray row show it.
QString outputDurationText(const Project& project);

// The status badge of a card: "Recovered", "Ready · guide" or "Ready"; none while recording.
struct Badge {
    enum class Tone { ready, shared, alert };
    QString text;
    Tone tone;

    bool operator==(const Badge&) const = default;
};
std::optional<Badge> badge(const Project& project);

// Whether the project has a guide with at least one step, and how many.
int guideSteps(const Project& project);

// What the card's detail line says about a project: what the recording captured.
QString detailLine(const Project& project);

// "<detail> · <relative creation date>", as the card's meta row reads.
QString metaLine(const QString& detail, const Project& project, const QDateTime& now);

// The card's summary for assistive technologies, its parts joined with ", "; `tags` as the card
// shows them.
QString summary(const QString& detail, const Project& project, const QStringList& tags, const QDateTime& now);

// A byte count as the Hub shows it ("1.2 GB").
QString byteCountText(qint64 bytes);

} // namespace vistrel::LibraryTexts
