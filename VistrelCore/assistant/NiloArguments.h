#pragma once

#include "VistrelCore/assistant/NiloValue.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <map>
#include <optional>

namespace vistrel {

// The converted arguments a tool is made from. Each reader gives a value only when the argument
// holds the case asked for; nothing is converted between kinds here.
struct NiloArguments {
    std::map<QString, NiloValue> values;

    std::optional<QString> text(const QString& name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : it->second.text();
    }
    std::optional<double> number(const QString& name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : it->second.number();
    }
    std::optional<bool> flag(const QString& name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : it->second.flag();
    }
    // The case whose raw text equals the text exactly.
    template <typename E>
    std::optional<E> choice(const QString& name) const {
        const auto raw = text(name);
        return raw ? enumFromText<E>(*raw) : std::nullopt;
    }
};

} // namespace vistrel
