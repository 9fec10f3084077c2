#pragma once

#include "VistrelCore/project/NRect.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// One line of text read on a shot, with its words, normalised to the captured image (y down).
struct ShotTextLine {
    struct Word {
        QString text;
        NRect rect;
        bool operator==(const Word&) const = default;
    };

    QString text;
    NRect rect;
    std::vector<Word> words; // in reading order

    bool operator==(const ShotTextLine&) const = default;

    // Every key is required; unknown keys are ignored.
    static std::optional<ShotTextLine> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
