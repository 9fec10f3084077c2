#pragma once

#include <QStringView>

#include <vector>

namespace vistrel {

// The user-visible characters of `text`, in order, as views into it (they live as long as it does).
std::vector<QStringView> graphemeClusters(QStringView text);

} // namespace vistrel
