#include "Vistrel/brands/CardStyleNames.h"

#include <QCoreApplication>

namespace vistrel::CardStyleNames {
// The third argument of each text is its note for translators.

QString localizedName(TitleCardStyle style) {
    switch (style) {
    case TitleCardStyle::bold:
        return QCoreApplication::translate("vistrel::CardStyleNames", "Bold", "Title card style");
    case TitleCardStyle::minimal:
        return QCoreApplication::translate("vistrel::CardStyleNames", "Minimal", "Title card style");
    case TitleCardStyle::light:
        break;
    }
    return QCoreApplication::translate("vistrel::CardStyleNames", "Light", "Title card style");
}

QString localizedName(ChapterCardStyle style) {
    switch (style) {
    case ChapterCardStyle::lowerThird:
        return QCoreApplication::translate("vistrel::CardStyleNames", "Lower third",
                                           "Chapter card style: a strip in the lower third of the video");
    case ChapterCardStyle::banner:
        return QCoreApplication::translate("vistrel::CardStyleNames", "Banner", "Chapter card style");
    case ChapterCardStyle::fullScreen:
        break;
    }
    return QCoreApplication::translate("vistrel::CardStyleNames", "Full screen", "Chapter card style");
}

QString localizedName(ChapterCardMode mode) {
    switch (mode) {
    case ChapterCardMode::overlay:
        return QCoreApplication::translate("vistrel::CardStyleNames", "Over the video",
                                           "Chapter cards play over the running video");
    case ChapterCardMode::pause:
        break;
    }
    return QCoreApplication::translate("vistrel::CardStyleNames", "Pause the video",
                                       "Chapter cards hold the video while they show");
}

} // namespace vistrel::CardStyleNames
