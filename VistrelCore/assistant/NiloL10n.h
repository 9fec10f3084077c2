#pragma once

#include "VistrelCore/assistant/NiloTerm.h"
#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/look/AnglePosition.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/CardStyles.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/look/DeviceFrame.h"
#include "VistrelCore/look/ShadowStyle.h"
#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/project/LayoutSegment.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vistrel {

enum class ShotFrame;
enum class ShotSize;

// The assistant's language and its texts. Every text is written in the code in English (with
// %1, %2 for inserted values and %n for a count) and looked up in the Qt translation of the
// assistant's language; without a translation the English text is used.
namespace NiloL10n {

// The requested language code (the application sets it once at start); setting it makes the
// next lookup resolve the language again.
std::optional<QString> language();
void setLanguage(const std::optional<QString>& code);

// The language in use: the request when a translation exists for it or for its shorter forms
// (zh-Hant-TW, zh-Hant, zh), else "en".
QString languageCode();
bool isEnglish();
// The candidates tried for a request, and the codes with a translation.
QString resolve(const std::optional<QString>& requested);
QStringList availableLanguages();

// Numbers in texts are written in this locale.
QLocale locale();

QString text(const char* english);
// Marks an English text kept in a table for a later text() or counted() (a count when it holds
// %n), so the check of the translations finds it as it finds the texts written in those calls.
constexpr const char* marked(const char* english) {
    return english;
}
// A text with a count: %n is the count, and the translation picks its plural form.
QString counted(const char* english, qint64 count);

// "." in English, "。" otherwise.
QString fullStop();
// "a, b and c" in English; the locale's conjunction list otherwise.
QString andList(const QStringList& items);
// Joined with ", " in English, "、" otherwise.
QString joinedList(const QStringList& items);
// For use mid-sentence: the first character lower-cased unless the second is upper case.
QString lowercasedFirst(const QString& text);
// Lower-cased first letter in English only (names inside English sentences).
QString inSentence(const QString& name);
// A number with the locale's shortest decimal form (2, 0.5, 1.25).
QString decimal(double value);

// Catalogue names in the assistant's language, through the application's translator.
using Translator = std::function<std::optional<QString>(const NiloTerm&)>;
void setTranslator(Translator translator);
// The registered translator, or none.
Translator translator();
QString term(const QString& englishName);

// Display names of settings, in the assistant's language.
QString privacyKindName(PIIDetector::Kind kind);
QString privacyKindPhrase(PIIDetector::Kind kind);
QString titleCardStyleName(TitleCardStyle style);
QString angleMotionName(AngleMotion motion);
QString pausePresetName(PausePreset preset);
QString zoomStyleName(ZoomStyle style);
QString shadowName(ShadowStyle style);
QString deviceFrameName(DeviceFrame frame);
QString clickEffectName(CursorStyle::ClickEffect effect);
QString cursorThemeName(CursorTheme theme);
QString cameraShapeName(CameraStyle::Shape shape);
QString anchorName(CameraStyle::Anchor anchor);
QString layoutName(LayoutSegment::Layout layout);
QString anglePositionName(AnglePosition position);
QString shotFrameName(ShotFrame frame);
QString aspectName(ShotSize size);

} // namespace NiloL10n

} // namespace vistrel
