#pragma once

#include <QJsonObject>
#include <QStringView>

#include <initializer_list>

namespace vistrel::UnknownKeys {

// The keys of `object` that are not among `known`, with their values, so that a record written
// back by this version keeps what a newer version stored.
QJsonObject collect(const QJsonObject& object, std::initializer_list<QStringView> known);

// Adds the kept keys to `object`; a key this version wrote itself wins.
void writeBack(QJsonObject& object, const QJsonObject& unknown);

} // namespace vistrel::UnknownKeys
