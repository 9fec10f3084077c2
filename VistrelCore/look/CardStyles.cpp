#include "VistrelCore/look/CardStyles.h"

namespace vistrel {

QString title(TitleCardStyle style) {
    const QString text = enumText(style);
    return text.left(1).toUpper() + text.mid(1);
}

QString title(ChapterCardStyle style) {
    switch (style) {
    case ChapterCardStyle::lowerThird:
        return QStringLiteral("Lower third");
    case ChapterCardStyle::banner:
        return QStringLiteral("Banner");
    case ChapterCardStyle::fullScreen:
        return QStringLiteral("Full screen");
    }
    return {};
}

QString title(ChapterCardMode mode) {
    switch (mode) {
    case ChapterCardMode::overlay:
        return QStringLiteral("Over the video");
    case ChapterCardMode::pause:
        return QStringLiteral("Pause the video");
    }
    return {};
}

} // namespace vistrel
