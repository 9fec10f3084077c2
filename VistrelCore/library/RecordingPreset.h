#pragma once

#include "VistrelCore/look/Look.h"
#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/project/CaptionSettings.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

class Project;
struct LayoutTemplate;

// What a recording starts with: the inputs that are on, the look, the automatic zoom and
// caption settings and an optional camera-only opening.
struct RecordingPreset {
    static constexpr double kMaxCameraIntro = 600; // seconds
    static constexpr qsizetype kMaxNameLength = 80; // characters, as a brand kit's

    QString id; // built-in ids are "builtin." + a layout template id
    QString name = QStringLiteral("Untitled preset");
    QString summary;
    bool builtIn = false; // never stored
    bool useCamera = false;
    bool useMicrophone = true;
    bool systemAudio = true;
    Look look;
    AutoZoomConfig autoZoom;
    CaptionSettings captions;
    double cameraIntro = 0; // seconds, 0...600; 0 for none

    // An empty preset with a fresh id.
    RecordingPreset();
    RecordingPreset(QString id, QString name, QString summary, bool builtIn, bool useCamera,
                    bool useMicrophone, bool systemAudio, Look look, AutoZoomConfig autoZoom,
                    CaptionSettings captions, double cameraIntro);

    // The built-in preset of a layout template: its look is the default look framed by the
    // template, on the template's paired wallpaper.
    static RecordingPreset fromTemplate(const LayoutTemplate& layoutTemplate);

    // A new custom preset holding the project's current settings.
    static RecordingPreset fromProject(const Project& project, const QString& name);

    // The name shown for the preset: a built-in preset's template name, else `name` as stored.
    QString displayName() const;
    // The line shown under it: a built-in preset's template summary; the generated summary while
    // the stored one is empty or still the generated text; else the user's own text.
    QString displaySummary() const;

    // True while the project still shows this preset's look and automatic zoom settings.
    bool matches(const Project& project) const;

    // Gives the project the preset's look, zoom and caption settings and replaces its layout
    // segments with the preset's camera intro, when the project can show one.
    void apply(Project& project) const;

    // One line such as "16:9 · camera bottom right".
    static QString summaryText(const Look& look, bool useCamera);

    bool operator==(const RecordingPreset&) const = default;

    // Fails only when the value is not an object; every field falls back on its own and
    // "formatVersion" is not looked at.
    static std::optional<RecordingPreset> fromJson(const QJsonValue& value);
    // Every field but `builtIn`, with "formatVersion": 1.
    QJsonObject toJson() const;
};

size_t qHash(const RecordingPreset& preset, size_t seed = 0);

} // namespace vistrel
