#pragma once

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

class PresetStore;
class Project;

// A kind of recording started from the Hub: the preset it records with, what it captures, the
// output formats it aims at and the extras it switches on.
struct ProjectType {
    enum class Capture { current, display, window, area, iPhone };
    enum class Output { landscape, vertical, square, portrait };

    static constexpr std::array kAllCaptures = {Capture::current, Capture::display, Capture::window,
                                                Capture::area, Capture::iPhone};
    static constexpr std::array kAllOutputs = {Output::landscape, Output::vertical, Output::square,
                                               Output::portrait};
    static constexpr double kMinDuration = 5;     // seconds
    static constexpr double kMaxDuration = 36000; // seconds

    static AspectRatio aspect(Output output);

    QString id; // built-in ids start with "type."
    QString name = QStringLiteral("Untitled type");
    QString summary;
    QString symbol = QStringLiteral("video"); // a symbol image name for the card
    QStringList colors = defaultColors();     // two card colours, "#RRGGBB" or "#RRGGBBAA"
    bool builtIn = false;                     // never stored
    QString presetID = QStringLiteral("builtin.youtube-tutorial");
    Capture capture = Capture::current;
    std::vector<Output> outputs = {Output::landscape}; // the main format first; never empty
    bool captions = true;
    bool guide = false;
    bool privacyScan = false;
    std::optional<QString> scriptName;
    std::optional<double> maxDuration; // seconds, 5...36000
    std::optional<QString> brandKitID;

    static QStringList defaultColors();

    // A type with a fresh id and the stored defaults.
    ProjectType();
    // Every field but the brand kit, which starts absent; empty `outputs` become [landscape].
    ProjectType(QString id, QString name, QString summary, QString symbol, QStringList colors, bool builtIn,
                QString presetID, Capture capture, std::vector<Output> outputs, bool captions, bool guide,
                bool privacyScan, std::optional<QString> scriptName, std::optional<double> maxDuration);

    // The seven built-in types; built once.
    static const std::vector<ProjectType>& builtIns();

    // The type's preset, else the default preset, else the first built-in preset.
    RecordingPreset recordingPreset(const PresetStore& presets) const;

    // Sets a new project up for the type, with `preset` or else the type's own preset.
    void apply(Project& project, const PresetStore& presets,
               const std::optional<RecordingPreset>& preset = std::nullopt) const;

    // Short texts for the type's card: formats, capture, camera, extras, length limit.
    QStringList badges(const PresetStore& presets) const;
    // A one-line outline such as "9:16 · word captions · ≤ 60 s".
    QString plainSummary() const;

    bool operator==(const ProjectType&) const = default;

    // Fails only when the value is not an object; every field falls back on its own.
    static std::optional<ProjectType> fromJson(const QJsonValue& value);
    // Every field but `builtIn`, with "formatVersion": 1; absent optionals are left out.
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<ProjectType::Capture> = {
    EnumText<ProjectType::Capture>{ProjectType::Capture::current, "current"},
    EnumText<ProjectType::Capture>{ProjectType::Capture::display, "display"},
    EnumText<ProjectType::Capture>{ProjectType::Capture::window, "window"},
    EnumText<ProjectType::Capture>{ProjectType::Capture::area, "area"},
    EnumText<ProjectType::Capture>{ProjectType::Capture::iPhone, "iPhone"},
};

template <>
inline constexpr std::array kEnumTexts<ProjectType::Output> = {
    EnumText<ProjectType::Output>{ProjectType::Output::landscape, "16:9"},
    EnumText<ProjectType::Output>{ProjectType::Output::vertical, "9:16"},
    EnumText<ProjectType::Output>{ProjectType::Output::square, "1:1"},
    EnumText<ProjectType::Output>{ProjectType::Output::portrait, "4:5"},
};

size_t qHash(const ProjectType& type, size_t seed = 0);

} // namespace vistrel
