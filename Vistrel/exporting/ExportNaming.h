#pragma once

// The names the export sheet proposes and the files an export of every version writes.

#include "Render/export/ExportSettings.h"
#include "VistrelCore/project/Project.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel::ExportNaming {

// The base of every exported file's name: the video's title, else the project's name, made safe
// for a file name (never a path), "Vistrel export" when nothing is left.
QString baseName(const Project& project);

// The label a version's files carry ("16x9", or the version's name where versions share an
// aspect), unique ignoring case.
QString versionLabel(const Project& project, const OutputVersion& version);

// The name the save dialog proposes for one version: "Demo.mp4", or "Demo 9x16.mp4" when the
// project has two or more versions. Exported at another `aspect` than its own (a preset made for
// one shape), the label is that shape's: "Demo 1x1.mp4".
QString proposedName(const Project& project, const std::optional<OutputVersion>& version,
                     ExportSettings::Format format, std::optional<AspectRatio> aspect = std::nullopt);

// Every version's destination for an export of all versions into the folder of `chosenPath`,
// named "<stem> <label>.<extension>", in version order. The stem is the chosen name without the
// format's own extension (any case); another extension stays part of it.
std::vector<std::pair<OutputVersion, QString>> allVersionDestinations(const Project& project, const QString& chosenPath,
                                                                      ExportSettings::Format format);

// The paths among `paths` where something already exists, in order.
QStringList existing(const QStringList& paths);
// "Replace 1 existing file?", "Replace 3 existing files?".
QString replaceQuestion(qsizetype count);
// True when nothing is in the way of `paths`, or when `confirm` (given the question and the
// existing files' names, in order) agrees to replace what is.
bool mayReplace(const QStringList& paths,
                const std::function<bool(const QString& question, const QStringList& names)>& confirm);

// The caption file proposed for the transcript or a translation: "Demo.srt", "Demo.fr.vtt". The
// project's name is made safe and the language code keeps only letters, digits, "_" and "-".
QString captionFileName(const Project& project, const std::optional<QString>& language, bool vtt);

} // namespace vistrel::ExportNaming
