#include "VistrelCore/inputs/RecordingScript.h"

#include "VistrelCore/inputs/KeyChord.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <array>
#include <utility>

namespace vistrel {
namespace {

using Step = RecordingScript::Step;
using ReadError = StrictJsonReader::Error;

// The action keys, in the order a step is read and written.
const std::array<QString, 7> kStepKeys = {
    QStringLiteral("open"), QStringLiteral("wait"), QStringLiteral("click"), QStringLiteral("hover"),
    QStringLiteral("type"), QStringLiteral("key"),  QStringLiteral("scroll"),
};

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out: not every compiler deduces an aggregate's template arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A message of the script's reader, in the interface's language.
QString text(const char* english) { return QCoreApplication::translate("RecordingScript", english); }

QString quoted(const QString& text) { return QStringLiteral("“") + text + QStringLiteral("”"); }

Step readPoint(const StrictJsonReader& reader) {
    const double x = reader.member(QStringLiteral("x")).number();
    const double y = reader.member(QStringLiteral("y")).number();
    return Step::clickAt(x, y);
}

Step readStep(const StrictJsonReader& reader) {
    const QStringList keys = reader.keys();
    QString actionKey;
    int actionCount = 0;
    for (const QString& key : kStepKeys) {
        if (!keys.contains(key)) continue;
        actionKey = key;
        ++actionCount;
    }
    if (actionCount != 1)
        reader.fail(ReadError::Kind::damaged,
                    text(QT_TRANSLATE_NOOP("RecordingScript", "Each step needs exactly one action: open, wait, click, hover, type, key or scroll")));

    const StrictJsonReader value = reader.member(actionKey);
    if (actionKey == u"open") return Step::open(value.string());
    if (actionKey == u"wait") return Step::wait(value.number());
    if (actionKey == u"click") return value.value().isString() ? Step::click(value.string()) : readPoint(value);
    if (actionKey == u"hover") return Step::hover(value.string());
    if (actionKey == u"type") return Step::type(value.string());
    if (actionKey == u"key") return Step::key(value.string());
    return Step::scroll(value.integer());
}

std::optional<QString> readOptionalText(const StrictJsonReader& reader, const QString& key) {
    if (const auto member = reader.optionalMember(key)) return member->string();
    return std::nullopt;
}

RecordingScript readScript(const StrictJsonReader& reader) {
    RecordingScript script;
    if (const auto name = readOptionalText(reader, QStringLiteral("name"))) script.name = *name;
    script.preset = readOptionalText(reader, QStringLiteral("preset"));
    script.app = readOptionalText(reader, QStringLiteral("app"));
    for (const StrictJsonReader& step : reader.member(QStringLiteral("steps")).elements())
        script.steps.push_back(readStep(step));
    if (const auto padding = reader.optionalMember(QStringLiteral("padding"))) script.padding = padding->number();
    return script;
}

// Waits and padding are held to a minute: a script's pause never outlasts its take by days.
bool isWaitInRange(double seconds) { return seconds >= 0 && seconds <= 60; }

// The rule a step breaks, if any, as the message for step `number` (counted from 1).
std::optional<QString> stepProblem(const Step& step, int number) {
    const auto problem = [number](const char* english) { return text(english).arg(number); };
    return std::visit(
        Overloaded{
            [&](const Step::Wait& wait) -> std::optional<QString> {
                if (isWaitInRange(wait.seconds)) return std::nullopt;
                return problem(QT_TRANSLATE_NOOP("RecordingScript", "Step %1: waits must be 0–60 s."));
            },
            [&](const Step::Key& key) -> std::optional<QString> {
                if (KeyChord::parse(key.chord)) return std::nullopt;
                return problem(QT_TRANSLATE_NOOP("RecordingScript", "Step %1: unknown key “%2”.")).arg(key.chord);
            },
            [&](const Step::Point& point) -> std::optional<QString> {
                if (point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1) return std::nullopt;
                return problem(QT_TRANSLATE_NOOP("RecordingScript", "Step %1: click positions are 0–1 fractions of the screen."));
            },
            [](const auto&) -> std::optional<QString> { return std::nullopt; },
        },
        step.action);
}

} // namespace

RecordingScript::ScriptError::ScriptError(QString message)
    : message_(std::move(message)), what_(description().toUtf8()) {}

QString RecordingScript::ScriptError::description() const { return text(QT_TRANSLATE_NOOP("RecordingScript", "Invalid script: %1")).arg(message_); }

RecordingScript RecordingScript::parse(const QByteArray& data) {
    RecordingScript script;
    try {
        script = readScript(StrictJsonReader::parse(data));
    } catch (const ReadError& error) {
        if (error.kind() == ReadError::Kind::missingValue) throw;
        throw ScriptError(error.description());
    }
    if (script.steps.empty()) throw ScriptError(text(QT_TRANSLATE_NOOP("RecordingScript", "The script has no steps.")));
    if (!isWaitInRange(script.padding)) throw ScriptError(text(QT_TRANSLATE_NOOP("RecordingScript", "Padding must be 0–60 s.")));
    for (std::size_t i = 0; i < script.steps.size(); ++i)
        if (const auto problem = stepProblem(script.steps[i], static_cast<int>(i) + 1)) throw ScriptError(*problem);
    return script;
}

QString RecordingScript::Step::summary() const {
    return std::visit(
        Overloaded{
            [](const Open& open) { return QStringLiteral("Open ") + open.target; },
            [](const Wait& wait) { return QStringLiteral("Wait ") + QLocale().toString(wait.seconds) + QStringLiteral(" s"); },
            [](const Click& click) { return QStringLiteral("Click ") + quoted(click.target); },
            [](const Point& point) { return QString::asprintf("Click at %.2f, %.2f", point.x, point.y); },
            [](const Hover& hover) { return QStringLiteral("Hover ") + quoted(hover.target); },
            [](const Type& type) { return QStringLiteral("Type ") + quoted(type.text); },
            [](const Key& key) { return QStringLiteral("Press ") + key.chord; },
            [](const Scroll& scroll) { return QStringLiteral("Scroll ") + QString::number(scroll.amount); },
        },
        action);
}

QJsonObject RecordingScript::Step::toJson() const {
    return std::visit(
        Overloaded{
            [](const Open& open) { return QJsonObject{{QStringLiteral("open"), open.target}}; },
            [](const Wait& wait) { return QJsonObject{{QStringLiteral("wait"), wait.seconds}}; },
            [](const Click& click) { return QJsonObject{{QStringLiteral("click"), click.target}}; },
            [](const Point& point) {
                return QJsonObject{{QStringLiteral("click"), QJsonObject{{QStringLiteral("x"), point.x}, {QStringLiteral("y"), point.y}}}};
            },
            [](const Hover& hover) { return QJsonObject{{QStringLiteral("hover"), hover.target}}; },
            [](const Type& type) { return QJsonObject{{QStringLiteral("type"), type.text}}; },
            [](const Key& key) { return QJsonObject{{QStringLiteral("key"), key.chord}}; },
            [](const Scroll& scroll) { return QJsonObject{{QStringLiteral("scroll"), static_cast<qint64>(scroll.amount)}}; },
        },
        action);
}

QJsonObject RecordingScript::toJson() const {
    QJsonArray stepArray;
    for (const Step& step : steps) stepArray.append(step.toJson());
    QJsonObject object{{QStringLiteral("name"), name}, {QStringLiteral("steps"), stepArray}, {QStringLiteral("padding"), padding}};
    if (preset) object.insert(QStringLiteral("preset"), *preset);
    if (app) object.insert(QStringLiteral("app"), *app);
    return object;
}

} // namespace vistrel
