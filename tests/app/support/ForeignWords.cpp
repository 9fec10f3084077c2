#include "tests/app/support/ForeignWords.h"

#include "VistrelCore/engine/CaptionLanguages.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace vistrel::testing {
namespace {

const QRegularExpression& latinWord() {
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    return word;
}

// Paths, addresses and file names ("/root/Videos", "you@example.com", "README.md"), and the
// fragment of a word an ellipsis cut ("Start a ne…"): names or the user's, never texts to translate.
const QRegularExpression& notWords() {
    static const QRegularExpression pattern(
        QStringLiteral("\\d+[pK]\\d+|\\S*[/@]\\S*|\\S+\\.[A-Za-z]\\w*\\b|[A-Za-z]+…|\\.[a-z]+\\b"));
    return pattern;
}

// Names every language shows as they are.
const QSet<QString>& names() {
    static const QSet<QString> kept = {
        // The application, the assistant, the recording console.
        QStringLiteral("Vistrel"), QStringLiteral("Nilo"), QStringLiteral("HUD"),
        // File formats, codecs and kinds of address.
        QStringLiteral("MP4"), QStringLiteral("MP"), QStringLiteral("GIF"), QStringLiteral("PNG"),
        QStringLiteral("JPEG"), QStringLiteral("JPG"), QStringLiteral("WebP"), QStringLiteral("WebM"),
        QStringLiteral("PDF"), QStringLiteral("SRT"), QStringLiteral("VTT"), QStringLiteral("WebVTT"),
        QStringLiteral("HTML"), QStringLiteral("Markdown"), QStringLiteral("JSON"), QStringLiteral("CSV"),
        QStringLiteral("ZIP"), QStringLiteral("SVG"), QStringLiteral("MOV"), QStringLiteral("WAV"),
        QStringLiteral("AAC"), QStringLiteral("HEVC"), QStringLiteral("URL"),
        QStringLiteral("HDR"), QStringLiteral("RGB"), QStringLiteral("HEX"),
        QStringLiteral("AI"), QStringLiteral("OCR"), QStringLiteral("API"), QStringLiteral("USB"),
        QStringLiteral("HTTP"), QStringLiteral("HTTPS"), QStringLiteral("Wayland"),
        QStringLiteral("PipeWire"), QStringLiteral("PulseAudio"), QStringLiteral("Linux"),
        // Keys as the keyboard labels them.
        QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Shift"), QStringLiteral("Super"),
        QStringLiteral("Esc"), QStringLiteral("Enter"), QStringLiteral("Return"), QStringLiteral("Space"),
        QStringLiteral("Tab"), QStringLiteral("Del"), QStringLiteral("Backspace"), QStringLiteral("Home"),
        QStringLiteral("End"), QStringLiteral("PgUp"), QStringLiteral("PgDown"),
        // Names of services, programs and technical parts the texts mention.
        QStringLiteral("YouTube"), QStringLiteral("LinkedIn"), QStringLiteral("Reels"), QStringLiteral("Shorts"),
        QStringLiteral("iPhone"), QStringLiteral("OpenAI"), QStringLiteral("MCP"), QStringLiteral("PocketSphinx"),
        QStringLiteral("README"), QStringLiteral("IBAN"), QStringLiteral("ID"), QStringLiteral("OK"),
        QStringLiteral("Composite"), QStringLiteral("Xorg"), QStringLiteral("X11"), QStringLiteral("video"),
        QStringLiteral("auto"), QStringLiteral("esc"), QStringLiteral("II"), QStringLiteral("III"),
        QStringLiteral("mp4"), QStringLiteral("json"), QStringLiteral("vistrelpreset"), QStringLiteral("SHM"),
        QStringLiteral("MIT"), QStringLiteral("IP"), QStringLiteral("ng"), QStringLiteral("espeak"),
        QStringLiteral("S3"), QStringLiteral("SNS"), QStringLiteral("Delete"), QStringLiteral("VISTREL"), QStringLiteral("Short"), QStringLiteral("Shots"),
        QStringLiteral("kB"), QStringLiteral("dev"),
        // Units.
        QStringLiteral("px"), QStringLiteral("pt"), QStringLiteral("fps"), QStringLiteral("dB"),
        QStringLiteral("ms"),
        QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"), QStringLiteral("TB"),
        QStringLiteral("Hz"), QStringLiteral("kHz"), QStringLiteral("kbps"), QStringLiteral("Mbps"),
       
    };
    return kept;
}

} // namespace

ForeignWords::ForeignWords() {
    for (const QString& family : QFontDatabase::families()) allowName(family);
    for (const char* name : {"X Input", "SF Pro", "Inter Display", "pocketsphinx-en-us"})
        allowName(QString::fromLatin1(name));
    // The languages captions are translated into keep their English names in every language.
    allowName(QStringLiteral("English"));
    for (const CaptionLanguages::Language& language : CaptionLanguages::all()) allowName(language.name);
}

void ForeignWords::allowName(const QString& name) {
    if (name.isEmpty() || names_.contains(name)) return;
    names_.insert(std::upper_bound(names_.begin(), names_.end(), name,
                                   [](const QString& a, const QString& b) { return a.size() > b.size(); }),
                  name);
}

QStringList ForeignWords::englishWords(const QString& shown) const {
    QString text = shown;
    for (const QString& name : names_) text.replace(name, QStringLiteral(" "));
    text.replace(notWords(), QStringLiteral(" "));
    QStringList found;
    for (const QRegularExpressionMatch& match : latinWord().globalMatch(text)) {
        const QString word = match.captured();
        if (word.size() < 2 || names().contains(word) || user_.contains(word.toLower())) continue;
        found << word;
    }
    return found;
}

void ForeignWords::allowUserContent(const QString& text) {
    for (const QRegularExpressionMatch& match : latinWord().globalMatch(text))
        user_.insert(match.captured().toLower());
}

void ForeignWords::allowUserContent(const QJsonValue& value) {
    if (value.isString()) return allowUserContent(value.toString());
    if (value.isArray())
        for (const QJsonValue& item : value.toArray()) allowUserContent(item);
    if (value.isObject())
        for (const QJsonValue& item : value.toObject()) allowUserContent(item);
}

} // namespace vistrel::testing
