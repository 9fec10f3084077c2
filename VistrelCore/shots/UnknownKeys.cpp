#include "VistrelCore/shots/UnknownKeys.h"

#include <algorithm>

namespace vistrel::UnknownKeys {

QJsonObject collect(const QJsonObject& object, std::initializer_list<QStringView> known) {
    QJsonObject unknown;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), QStringView(it.key())) == known.end())
            unknown.insert(it.key(), it.value());
    return unknown;
}

void writeBack(QJsonObject& object, const QJsonObject& unknown) {
    for (auto it = unknown.begin(); it != unknown.end(); ++it)
        if (!object.contains(it.key())) object.insert(it.key(), it.value());
}

} // namespace vistrel::UnknownKeys
