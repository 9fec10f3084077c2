#include "VistrelCore/support/Utf8Decoding.h"

#include <QStringDecoder>

namespace vistrel {

std::optional<QString> decodeStrictUtf8(QByteArrayView bytes) {
    if (bytes.contains('\0')) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

} // namespace vistrel
