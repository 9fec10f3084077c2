#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/Background.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The registry of the Studio's tools, in the order planners see them, and the text helpers
// the tools' result sentences share.
namespace NiloTools {

const std::vector<NiloToolType>& all();
// The first type whose name equals `name` exactly.
const NiloToolType* type(const QString& name);
// The call with every argument converted by its parameter, or NiloToolError.
NiloCall checkedCall(const NiloCall& call);
// The tool made from the checked call, or the NiloToolError of the check or of the tool.
std::unique_ptr<NiloTool> makeTool(const NiloCall& call);
// The made tool's title, else the call's tool name.
QString title(const NiloCall& call);
// Tools whose steps the application runs as long jobs before the preview.
const QSet<QString>& jobTools();

// Sentences joined with a space in English and with nothing otherwise; empty ones dropped.
QString joinSentences(const QStringList& sentences);
// A length of time: "4.2 s", "13 s", "1 min 5 s".
QString durationText(double seconds);
// Lower case, letters and digits only.
QString nameKey(const QString& name);
// A wallpaper, background preset or wallpaper family named by the user, with its display name.
struct NamedBackgroundMatch {
    QString name;
    Background background;
};
std::optional<NamedBackgroundMatch> background(const QString& name);
// The target as read in a sentence: trimmed, unquoted, without leading articles, capitalised.
QString cleanTarget(const QString& target);

} // namespace NiloTools

} // namespace vistrel
