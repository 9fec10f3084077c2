#include "Vistrel/studio/assistant/NiloAlwaysRule.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace vistrel {
namespace {

struct Stored {
    std::vector<NiloAlwaysRule> rules;
    QJsonArray unreadable; // elements kept as they were
    bool damaged = false;  // a value is stored but is no JSON array
};

Stored readStored() {
    Stored stored;
    const std::optional<QByteArray> data = standardSettingsSuite()->data(QLatin1String(NiloAlwaysRule::settingsKey));
    if (!data) return stored;
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isArray()) {
        stored.damaged = true;
        return stored;
    }
    for (const QJsonValue& element : document.array()) {
        if (std::optional<NiloAlwaysRule> rule = NiloAlwaysRule::fromJson(element))
            stored.rules.push_back(std::move(*rule));
        else
            stored.unreadable.append(element);
    }
    return stored;
}

} // namespace

std::vector<NiloAlwaysRule> NiloAlwaysRule::load() {
    return readStored().rules;
}

void NiloAlwaysRule::save(const std::vector<NiloAlwaysRule>& rules) {
    SettingsSuite& settings = *standardSettingsSuite();
    const Stored stored = readStored();
    // A value that is not a list at all is set aside rather than lost.
    if (stored.damaged)
        settings.setData(QLatin1String(unreadableKey), *settings.data(QLatin1String(settingsKey)));
    QJsonArray array;
    for (const NiloAlwaysRule& rule : rules) array.append(rule.toJson());
    for (const QJsonValue& element : stored.unreadable) array.append(element);
    settings.setData(QLatin1String(settingsKey), QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString NiloAlwaysRule::titleFor(const NiloPlan& plan) {
    QStringList titles;
    for (const NiloStep& step : plan.steps) titles << step.title;
    QString list;
    if (!NiloL10n::isEnglish()) {
        list = NiloL10n::andList(titles);
    } else if (titles.size() == 1) {
        list = titles.first();
    } else if (titles.size() > 1) {
        list = titles.mid(0, titles.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
               titles.last().toLower();
    }
    return QCoreApplication::translate("NiloAlwaysRule", "%1 after recording").arg(list);
}

void NiloAlwaysRule::remember(const NiloPlan& plan) {
    std::vector<NiloAlwaysRule> rules = load();
    const std::vector<NiloCall> calls = plan.calls();
    const auto same = std::find_if(rules.begin(), rules.end(),
                                   [&](const NiloAlwaysRule& rule) { return rule.calls == calls; });
    if (same != rules.end())
        same->enabled = true;
    else
        rules.push_back(NiloAlwaysRule{QUuid::createUuid(), titleFor(plan), calls, true});
    save(rules);
}

QJsonObject NiloAlwaysRule::toJson() const {
    QJsonArray callArray;
    for (const NiloCall& call : calls) callArray.append(call.toJson());
    return {{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("title"), title},
            {QStringLiteral("calls"), callArray},
            {QStringLiteral("enabled"), enabled}};
}

std::optional<NiloAlwaysRule> NiloAlwaysRule::fromJson(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue calls = object.value(QStringLiteral("calls"));
    const QJsonValue enabled = object.value(QStringLiteral("enabled"));
    if (!id.isString() || !title.isString() || !calls.isArray() || !enabled.isBool()) return std::nullopt;
    NiloAlwaysRule rule{QUuid::fromString(id.toString()), title.toString(), {}, enabled.toBool()};
    if (rule.id.isNull()) return std::nullopt;
    for (const QJsonValue& value : calls.toArray()) {
        std::optional<NiloCall> call = NiloCall::fromJson(value);
        if (!call) return std::nullopt;
        rule.calls.push_back(std::move(*call));
    }
    return rule;
}

} // namespace vistrel
