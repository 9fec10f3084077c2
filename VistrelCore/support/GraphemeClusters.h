#pragma once

#include <QStringView>

#include <vector>

namespace vistrel {

// The user-visible characters of `text`, in order, as views into it (they live as long as it does).
std::vector<QStringView> graphemeClusters(QStringView text);

// True when each code unit of `text` is a user-visible character of its own (plain Latin text,
// among others), so the text can be measured and compared unit by unit.
bool isOneUnitPerCharacter(QStringView text);

} // namespace vistrel
