// Display names of settings in the assistant's language.

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/shots/ShotLook.h"

#include <array>

namespace vistrel {

namespace {

template <typename E, std::size_t N>
QString looked(E value, const std::array<const char*, N>& english) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? NiloL10n::text(english[index]) : QString();
}

// Names that are the same in every language.
bool isFixed(const QString& name) {
    return name == QLatin1String("MacBook") || name == QLatin1String("Vistrel") || name.contains(QLatin1Char(':'));
}

template <typename E, std::size_t N>
QString lookedUnlessFixed(E value, const std::array<const char*, N>& english) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= N) return {};
    const QString name = QString::fromUtf8(english[index]);
    return isFixed(name) ? name : NiloL10n::text(english[index]);
}

constexpr std::array privacyNames = {
    NiloL10n::marked("Email address"),       NiloL10n::marked("Phone number"),
    NiloL10n::marked("Card number"),         NiloL10n::marked("API key or secret"),
    NiloL10n::marked("Bank account (IBAN)"), NiloL10n::marked("IP address"),
    NiloL10n::marked("Money amount"),        NiloL10n::marked("Face"),
    NiloL10n::marked("Person's name")};
constexpr std::array privacyPhrases = {
    NiloL10n::marked("an email address"),      NiloL10n::marked("a phone number"),
    NiloL10n::marked("a card number"),         NiloL10n::marked("an API key or secret"),
    NiloL10n::marked("a bank account (IBAN)"), NiloL10n::marked("an IP address"),
    NiloL10n::marked("a money amount"),        NiloL10n::marked("a face"),
    NiloL10n::marked("a person's name")};

} // namespace

QString NiloL10n::privacyKindName(PIIDetector::Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (isEnglish()) return lowercasedFirst(QString::fromUtf8(privacyNames[index]));
    return text(privacyNames[index]);
}

QString NiloL10n::privacyKindPhrase(PIIDetector::Kind kind) {
    if (!isEnglish()) return text(privacyPhrases[static_cast<std::size_t>(kind)]);
    const QString name = privacyKindName(kind);
    const QString lower = name.toLower();
    const bool vowel = !lower.isEmpty() && QStringLiteral("aeiou").contains(lower.at(0));
    const QString article = vowel && !lower.startsWith(QLatin1Char('u')) ? QStringLiteral("an ") : QStringLiteral("a ");
    return article + name;
}

QString NiloL10n::titleCardStyleName(TitleCardStyle style) {
    return looked(style, std::array{marked("Bold"), marked("Minimal"), marked("Light")});
}

QString NiloL10n::angleMotionName(AngleMotion motion) {
    return looked(motion, std::array{marked("Settle"), marked("Hold"), marked("Float")});
}

QString NiloL10n::pausePresetName(PausePreset preset) {
    return looked(preset, std::array{marked("Gentle"), marked("Normal"), marked("Tight")});
}

QString NiloL10n::zoomStyleName(ZoomStyle style) {
    return looked(style, std::array{marked("Roomy"), marked("Balanced"), marked("Tight")});
}

QString NiloL10n::shadowName(ShadowStyle style) {
    return looked(style, std::array{marked("None"), marked("Soft"), marked("Floating"), marked("Hard")});
}

QString NiloL10n::deviceFrameName(DeviceFrame frame) {
    return lookedUnlessFixed(frame, std::array{marked("None"), "MacBook", marked("Browser")});
}

QString NiloL10n::clickEffectName(CursorStyle::ClickEffect effect) {
    return looked(effect, std::array{marked("None"), marked("Ripple"), marked("Highlight"), marked("Pulse"),
                                     marked("Ring"), marked("Press"), marked("Vistrel spark")});
}

QString NiloL10n::cursorThemeName(CursorTheme theme) {
    return lookedUnlessFixed(
        theme, std::array{marked("System"), "Vistrel", marked("Classic"), marked("Outline"), marked("Bold"),
                          marked("Dot"), marked("Hand"), marked("Laser"), marked("Neon"), marked("Retro")});
}

QString NiloL10n::cameraShapeName(CameraStyle::Shape shape) {
    return lookedUnlessFixed(
        shape, std::array{marked("Circle"), marked("Rounded"), "1:1", "16:9", "3:2", "2:3", "9:16"});
}

QString NiloL10n::anchorName(CameraStyle::Anchor anchor) {
    return looked(anchor, std::array{marked("Top left"), marked("Top centre"), marked("Top right"),
                                     marked("Middle left"), marked("Centre"), marked("Middle right"),
                                     marked("Bottom left"), marked("Bottom centre"), marked("Bottom right")});
}

QString NiloL10n::layoutName(LayoutSegment::Layout layout) {
    return looked(layout, std::array{marked("Picture in picture"), marked("Screen only"),
                                     marked("Camera only"), marked("Split screen")});
}

QString NiloL10n::anglePositionName(AnglePosition position) {
    return looked(position, std::array{marked("High left"), marked("High"), marked("High right"),
                                       marked("Left"), marked("Flat"), marked("Right"), marked("Low left"),
                                       marked("Low"), marked("Low right")});
}

QString NiloL10n::shotFrameName(ShotFrame frame) {
    return lookedUnlessFixed(frame,
                             std::array{marked("Window"), "MacBook", marked("Browser"), marked("None")});
}

QString NiloL10n::aspectName(ShotSize size) {
    return lookedUnlessFixed(size, std::array{marked("Auto"), "16:9", "1:1", "4:5", "9:16"});
}

} // namespace vistrel
