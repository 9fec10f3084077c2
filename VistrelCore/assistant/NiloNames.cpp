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

constexpr std::array privacyNames = {"Email address",     "Phone number",          "Card number",
                                     "API key or secret", "Bank account (IBAN)",   "IP address",
                                     "Money amount",      "Face",                  "Person's name"};
constexpr std::array privacyPhrases = {"an email address",      "a phone number", "a card number",
                                       "an API key or secret",  "a bank account (IBAN)", "an IP address",
                                       "a money amount",        "a face",          "a person's name"};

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
    return looked(style, std::array{"Bold", "Minimal", "Light"});
}

QString NiloL10n::angleMotionName(AngleMotion motion) {
    return looked(motion, std::array{"Settle", "Hold", "Float"});
}

QString NiloL10n::pausePresetName(PausePreset preset) {
    return looked(preset, std::array{"Gentle", "Normal", "Tight"});
}

QString NiloL10n::zoomStyleName(ZoomStyle style) {
    return looked(style, std::array{"Roomy", "Balanced", "Tight"});
}

QString NiloL10n::shadowName(ShadowStyle style) {
    return looked(style, std::array{"None", "Soft", "Floating", "Hard"});
}

QString NiloL10n::deviceFrameName(DeviceFrame frame) {
    return lookedUnlessFixed(frame, std::array{"None", "MacBook", "Browser"});
}

QString NiloL10n::clickEffectName(CursorStyle::ClickEffect effect) {
    return looked(effect, std::array{"None", "Ripple", "Highlight", "Pulse", "Ring", "Press", "Vistrel spark"});
}

QString NiloL10n::cursorThemeName(CursorTheme theme) {
    return lookedUnlessFixed(theme, std::array{"System", "Vistrel", "Classic", "Outline", "Bold", "Dot", "Hand",
                                               "Laser", "Neon", "Retro"});
}

QString NiloL10n::cameraShapeName(CameraStyle::Shape shape) {
    return lookedUnlessFixed(shape, std::array{"Circle", "Rounded", "1:1", "16:9", "3:2", "2:3", "9:16"});
}

QString NiloL10n::anchorName(CameraStyle::Anchor anchor) {
    return looked(anchor, std::array{"Top left", "Top centre", "Top right", "Middle left", "Centre", "Middle right",
                                     "Bottom left", "Bottom centre", "Bottom right"});
}

QString NiloL10n::layoutName(LayoutSegment::Layout layout) {
    return looked(layout, std::array{"Picture in picture", "Screen only", "Camera only", "Split screen"});
}

QString NiloL10n::anglePositionName(AnglePosition position) {
    return looked(position, std::array{"High left", "High", "High right", "Left", "Flat", "Right", "Low left", "Low",
                                       "Low right"});
}

QString NiloL10n::shotFrameName(ShotFrame frame) {
    return lookedUnlessFixed(frame, std::array{"Window", "MacBook", "Browser", "None"});
}

QString NiloL10n::aspectName(ShotSize size) {
    return lookedUnlessFixed(size, std::array{"Auto", "16:9", "1:1", "4:5", "9:16"});
}

} // namespace vistrel
