#include "VistrelCore/library/ProjectType.h"

#include "VistrelCore/support/TextUnits.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kFormatVersion = 1;

bool isCardColor(const QString& text) {
    const qsizetype length = graphemeCount(text);
    return text.startsWith(u'#') && (length == 7 || length == 9);
}

QStringList decodeColors(const QJsonObject& object) {
    QStringList colors;
    const QJsonValue value = object.value(u"colors");
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // A list holding anything but texts counts as missing.
        if (std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isString(); }))
            for (const QJsonValue& element : array)
                if (isCardColor(element.toString())) colors.append(element.toString());
    }
    if (colors.size() < 2) return ProjectType::defaultColors();
    return colors.mid(0, 2);
}

std::vector<ProjectType::Output> decodeOutputs(const QJsonObject& object) {
    std::vector<ProjectType::Output> outputs;
    const QJsonValue value = object.value(u"outputs");
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            if (!element.isString()) continue;
            const auto output = enumFromText<ProjectType::Output>(element.toString());
            if (output && std::find(outputs.begin(), outputs.end(), *output) == outputs.end())
                outputs.push_back(*output);
        }
    }
    return outputs;
}

std::optional<double> decodeMaxDuration(const QJsonObject& object) {
    const auto seconds = decodeFiniteIfPresent(object, u"maxDuration");
    if (!seconds || *seconds < ProjectType::kMinDuration) return std::nullopt;
    return std::min(*seconds, ProjectType::kMaxDuration);
}

} // namespace

AspectRatio ProjectType::aspect(Output output) {
    switch (output) {
    case Output::landscape:
        return AspectRatio::r16x9;
    case Output::vertical:
        return AspectRatio::r9x16;
    case Output::square:
        return AspectRatio::r1x1;
    case Output::portrait:
        return AspectRatio::r4x5;
    }
    return AspectRatio::r16x9;
}

QStringList ProjectType::defaultColors() {
    return {QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")};
}

ProjectType::ProjectType() : id(uuidText(newId())) {}

ProjectType::ProjectType(QString id, QString name, QString summary, QString symbol, QStringList colors,
                         bool builtIn, QString presetID, Capture capture, std::vector<Output> outputs,
                         bool captions, bool guide, bool privacyScan, std::optional<QString> scriptName,
                         std::optional<double> maxDuration)
    : id(std::move(id)), name(std::move(name)), summary(std::move(summary)), symbol(std::move(symbol)),
      colors(std::move(colors)), builtIn(builtIn), presetID(std::move(presetID)), capture(capture),
      outputs(outputs.empty() ? std::vector<Output>{Output::landscape} : std::move(outputs)),
      captions(captions), guide(guide), privacyScan(privacyScan), scriptName(std::move(scriptName)),
      maxDuration(maxDuration) {}

const std::vector<ProjectType>& ProjectType::builtIns() {
    static const std::vector<ProjectType> types = [] {
        const auto type = [](const char16_t* id, const char16_t* name, const char16_t* summary,
                             const char16_t* symbol, const char16_t* from, const char16_t* to,
                             const char16_t* presetID, Capture capture, Output output, bool captions,
                             bool guide, bool privacyScan, std::optional<double> maxDuration) {
            return ProjectType(QString::fromUtf16(id), QString::fromUtf16(name), QString::fromUtf16(summary),
                               QString::fromUtf16(symbol), {QString::fromUtf16(from), QString::fromUtf16(to)},
                               true, QString::fromUtf16(presetID), capture, {output}, captions, guide,
                               privacyScan, std::nullopt, maxDuration);
        };
        return std::vector<ProjectType>{
            type(u"type.demo", u"Product demo", u"Polished walkthrough for your site or a launch.",
                 u"sparkles.rectangle.stack", u"#6C3BFF", u"#FF5C7A", u"builtin.youtube-tutorial",
                 Capture::current, Output::landscape, true, false, false, std::nullopt),
            type(u"type.tutorial", u"Tutorial + guide",
                 u"Step-by-step video plus a written guide with screenshots.", u"graduationcap", u"#0F3D3E",
                 u"#1D9E75", u"builtin.product-demo", Capture::current, Output::landscape, true, true, false,
                 std::nullopt),
            type(u"type.social", u"Social clip", u"Vertical 9:16 for Reels, Shorts and TikTok.", u"iphone",
                 u"#FFB36B", u"#5B2A86", u"builtin.shorts-bubble", Capture::current, Output::vertical, true,
                 false, false, 60),
            type(u"type.bug", u"Bug report", u"Fast capture with clicks, keys and a share link.", u"ladybug",
                 u"#2B2E45", u"#4E3FB0", u"builtin.product-demo", Capture::window, Output::landscape, false,
                 false, true, std::nullopt),
            type(u"type.sales", u"Sales outreach", u"Personal video with you large beside the screen.",
                 u"person.wave.2", u"#7A2E8E", u"#FF7A59", u"builtin.talking-head-intro", Capture::current,
                 Output::landscape, true, false, false, std::nullopt),
            type(u"type.onboarding", u"Onboarding", u"Welcome series with chapters and an interactive demo.",
                 u"hand.wave", u"#141E46", u"#F6A6C1", u"builtin.youtube-tutorial", Capture::current,
                 Output::landscape, true, true, false, std::nullopt),
            type(u"type.update", u"Team update", u"Async update for your workspace, camera first.",
                 u"megaphone", u"#1A3A6E", u"#3BC8C0", u"builtin.talking-head-intro", Capture::current,
                 Output::landscape, true, false, false, std::nullopt),
        };
    }();
    return types;
}

std::optional<ProjectType> ProjectType::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    ProjectType type;
    if (const QString id = decodeString(object, u"id"); !id.isEmpty()) type.id = id;
    type.name = decodeString(object, u"name", type.name);
    type.summary = decodeString(object, u"summary");
    type.symbol = decodeString(object, u"symbol", type.symbol);
    type.colors = decodeColors(object);
    type.presetID = decodeString(object, u"presetID", type.presetID);
    type.capture = decodeTolerantEnum(object.value(u"capture"), Capture::current);
    if (auto outputs = decodeOutputs(object); !outputs.empty()) type.outputs = std::move(outputs);
    type.captions = decodeBool(object, u"captions", true);
    type.guide = decodeBool(object, u"guide", false);
    type.privacyScan = decodeBool(object, u"privacyScan", false);
    type.scriptName = decodeOptionalString(object, u"scriptName");
    type.maxDuration = decodeMaxDuration(object);
    type.brandKitID = decodeOptionalString(object, u"brandKitID");
    if (type.brandKitID && type.brandKitID->isEmpty()) type.brandKitID.reset();
    return type;
}

QJsonObject ProjectType::toJson() const {
    QJsonArray outputTexts;
    for (Output output : outputs)
        outputTexts.append(enumText(output));
    QJsonObject object{
        {QStringLiteral("formatVersion"), kFormatVersion},
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("summary"), summary},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("colors"), QJsonArray::fromStringList(colors)},
        {QStringLiteral("presetID"), presetID},
        {QStringLiteral("capture"), enumText(capture)},
        {QStringLiteral("outputs"), outputTexts},
        {QStringLiteral("captions"), captions},
        {QStringLiteral("guide"), guide},
        {QStringLiteral("privacyScan"), privacyScan},
    };
    if (scriptName) object.insert(QStringLiteral("scriptName"), *scriptName);
    if (maxDuration) object.insert(QStringLiteral("maxDuration"), *maxDuration);
    if (brandKitID) object.insert(QStringLiteral("brandKitID"), *brandKitID);
    return object;
}

size_t qHash(const ProjectType& t, size_t seed) {
    seed = qHashMulti(seed, t.id, t.name, t.summary, t.symbol, t.colors, t.builtIn, t.presetID,
                      static_cast<int>(t.capture), t.captions, t.guide, t.privacyScan,
                      t.scriptName.value_or(QString()), t.scriptName.has_value(),
                      t.maxDuration.value_or(-1) + 0.0, t.brandKitID.value_or(QString()));
    for (ProjectType::Output output : t.outputs)
        seed = qHashMulti(seed, static_cast<int>(output));
    return seed;
}

} // namespace vistrel
