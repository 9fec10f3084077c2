#include "Vistrel/capture/WriterError.h"

namespace vistrel {

QString WriterError::description() const {
    switch (kind) {
    case Kind::failed:
        return QStringLiteral("The recording file couldn't be written.");
    case Kind::timedOut:
        return QStringLiteral(
            "Finishing the recording file took too long (is the disk or network volume responding?).");
    case Kind::media:
        return details;
    }
    return {};
}

QString WriterError::logText() const {
    switch (kind) {
    case Kind::failed:
        return QStringLiteral("failed");
    case Kind::timedOut:
        return QStringLiteral("timedOut");
    case Kind::media:
        return QStringLiteral("MediaError: ") + details;
    }
    return {};
}

} // namespace vistrel
