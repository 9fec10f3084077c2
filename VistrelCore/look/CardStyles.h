#pragma once

// The style choices of cards. Each is stored as its text; an unknown text reads as the first case.

#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>

namespace vistrel {

enum class TitleCardStyle { bold, minimal, light };

enum class ChapterCardStyle { lowerThird, banner, fullScreen };

// Whether chapter cards lie over the running video or stop it for the card's length.
enum class ChapterCardMode { overlay, pause };

template <>
inline constexpr std::array kEnumTexts<TitleCardStyle> = {
    EnumText<TitleCardStyle>{TitleCardStyle::bold, "bold"},
    EnumText<TitleCardStyle>{TitleCardStyle::minimal, "minimal"},
    EnumText<TitleCardStyle>{TitleCardStyle::light, "light"},
};

template <>
inline constexpr std::array kEnumTexts<ChapterCardStyle> = {
    EnumText<ChapterCardStyle>{ChapterCardStyle::lowerThird, "lowerThird"},
    EnumText<ChapterCardStyle>{ChapterCardStyle::banner, "banner"},
    EnumText<ChapterCardStyle>{ChapterCardStyle::fullScreen, "fullScreen"},
};

template <>
inline constexpr std::array kEnumTexts<ChapterCardMode> = {
    EnumText<ChapterCardMode>{ChapterCardMode::overlay, "overlay"},
    EnumText<ChapterCardMode>{ChapterCardMode::pause, "pause"},
};

inline constexpr std::array kAllTitleCardStyles = {TitleCardStyle::bold, TitleCardStyle::minimal,
                                                   TitleCardStyle::light};
inline constexpr std::array kAllChapterCardStyles = {ChapterCardStyle::lowerThird, ChapterCardStyle::banner,
                                                     ChapterCardStyle::fullScreen};
inline constexpr std::array kAllChapterCardModes = {ChapterCardMode::overlay, ChapterCardMode::pause};

// Display texts.
QString title(TitleCardStyle style);
QString title(ChapterCardStyle style);
QString title(ChapterCardMode mode);

} // namespace vistrel
