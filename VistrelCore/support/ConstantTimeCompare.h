#pragma once

#include <QByteArrayView>

namespace vistrel {

// Byte-wise equality whose running time depends only on the lengths, never on where the first
// difference lies: for comparing secrets.
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

} // namespace vistrel
