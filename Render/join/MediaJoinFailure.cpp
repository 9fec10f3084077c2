#include "Render/join/MediaJoinFailure.h"

#include <QLocale>

namespace vistrel::MediaJoiner {

Failure Failure::notEnoughSpace(std::int64_t neededBytes, std::int64_t availableBytes) {
    return Failure(Kind::notEnoughSpace,
                   QStringLiteral("Joining needs about %1 of free space, but only %2 is left. Nothing was changed.")
                       .arg(byteCountText(neededBytes), byteCountText(availableBytes)),
                   neededBytes, availableBytes);
}

Failure Failure::sameProject() {
    return Failure(Kind::sameProject,
                   QStringLiteral("A project can't be added to itself. Duplicate it first if you want it twice."));
}

Failure Failure::nothingToAdd() {
    return Failure(Kind::nothingToAdd,
                   QStringLiteral("That recording is empty (or trimmed to nothing), so there's nothing to add."));
}

QString Failure::byteCountText(std::int64_t bytes) {
    QString text = QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
    text.replace(QStringLiteral(".0 "), QStringLiteral(" "));
    return text;
}

} // namespace vistrel::MediaJoiner
