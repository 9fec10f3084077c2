#pragma once

#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/project/PrivacyMask.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The gallery group of a prop kind, in gallery order. Never written to a file.
enum class PropGroup { pointers, highlighters, callouts, stickers, text, privacy, shapes, social };

inline constexpr std::array kAllPropGroups = {
    PropGroup::pointers, PropGroup::highlighters, PropGroup::callouts, PropGroup::stickers,
    PropGroup::text,     PropGroup::privacy,      PropGroup::shapes,   PropGroup::social};

template <>
inline constexpr std::array kEnumTexts<PropGroup> = {
    EnumText<PropGroup>{PropGroup::pointers, "pointers"},
    EnumText<PropGroup>{PropGroup::highlighters, "highlighters"},
    EnumText<PropGroup>{PropGroup::callouts, "callouts"},
    EnumText<PropGroup>{PropGroup::stickers, "stickers"},
    EnumText<PropGroup>{PropGroup::text, "text"},
    EnumText<PropGroup>{PropGroup::privacy, "privacy"},
    EnumText<PropGroup>{PropGroup::shapes, "shapes"},
    EnumText<PropGroup>{PropGroup::social, "social"},
};


// How a prop sits against the target of the click it is attached to. Never written to a file.
enum class PropAttachStyle { frame, marker, underline, badge, pointer, centred, beside };

// One entry of the built-in prop catalogue: the defaults a new prop of this kind starts from.
struct PropKind {
    // Normalised to the output picture: fractions of its width and height.
    struct Size {
        double width = 0;
        double height = 0;
        bool operator==(const Size&) const = default;
    };

    QString id;
    PropGroup group = PropGroup::pointers;
    // English display name.
    QString name;
    // Percent of the width and of the height of a 16:9 output.
    double width = 0;
    double height = 0;
    PropEnter enter = PropEnter::pop;
    PropEmphasis emphasis = PropEmphasis::none;
    // The text a new prop starts with; absent for kinds that show no text.
    std::optional<QString> sampleText;
    // The art is a stroke that can be drawn on progressively.
    bool strokes = false;

    // The size in an output of `aspect` (width / height), keeping the proportions the kind has
    // at 16:9. An aspect that is not positive and finite counts as 16:9; the height is capped
    // at 0.9.
    Size size(double aspect) const;

    // Whether the gallery and inspector offer `enter` for this kind.
    bool supportsEnter(PropEnter enter) const;

    PropAttachStyle attachStyle() const;
    // The prop is drawn over its target rather than next to it.
    bool coversTarget() const;
    // Privacy props are drawn as real masks in this style.
    std::optional<PrivacyMask::Style> privacyStyle() const;
    // The single emoji glyph the kind is drawn as, if it is one.
    std::optional<QString> emoji() const;
    bool hasText() const { return sampleText.has_value(); }
    bool isPrivacy() const { return group == PropGroup::privacy; }

    bool operator==(const PropKind&) const = default;
};

inline size_t qHash(const PropKind& k, size_t seed = 0) {
    return qHashMulti(seed, k.id, static_cast<int>(k.group), k.name, k.width + 0.0, k.height + 0.0,
                      static_cast<int>(k.enter), static_cast<int>(k.emphasis), k.sampleText.has_value(),
                      k.sampleText.value_or(QString()), k.strokes);
}

} // namespace vistrel
