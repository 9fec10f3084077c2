#pragma once

#include <QString>

namespace vistrel {

// "<label>: <text>", with the colon of the interface's language (full width in Chinese).
QString labelledText(const QString& label, const QString& text);

} // namespace vistrel
