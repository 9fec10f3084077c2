#include "tests/app/support/ForeignWords.h"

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
    static const QSet<QString> kept = [] {
        QSet<QString> words;
        for (const char* group : {
                 // The application, the assistant, the recording console.
                 "Vistrel Nilo HUD",
                 // File formats, codecs and kinds of address.
                 "MP4 MP GIF PNG JPEG JPG WebP WebM PDF SRT VTT WebVTT HTML Markdown JSON CSV ZIP",
                 "SVG MOV WAV AAC HEVC URL HDR RGB HEX AI OCR API USB HTTP HTTPS Wayland PipeWire",
                 "PulseAudio Linux",
                 // Keys as the keyboard labels them.
                 "Ctrl Alt Shift Super Esc Enter Return Space Tab Del Backspace Home End PgUp",
                 "PgDown",
                 // Names of services, programs and technical parts the texts mention.
                 "YouTube LinkedIn Reels Shorts TikTok iPhone OpenAI MCP PocketSphinx README IBAN ID OK",
                 "Composite Xorg X11 video auto esc II III mp4 json vistrelpreset SHM MIT IP ng",
                 "espeak S3 SNS Delete VISTREL Short Shots kB dev",
                 // Units.
                 "px pt fps dB ms KB MB GB TB Hz kHz kbps Mbps",
             })
            for (const QString& word : QString::fromLatin1(group).split(u' '))
                words.insert(word);
        return words;
    }();
    return kept;
}

} // namespace

ForeignWords::ForeignWords() {
    for (const QString& family : QFontDatabase::families())
        allowName(family);
    for (const char* name : {"X Input", "SF Pro", "Inter Display", "pocketsphinx-en-us"})
        allowName(QString::fromLatin1(name));
}

void ForeignWords::allowName(const QString& name) {
    if (name.isEmpty() || names_.contains(name)) return;
    names_.insert(std::upper_bound(names_.begin(), names_.end(), name,
                                   [](const QString& a, const QString& b) { return a.size() > b.size(); }),
                  name);
}

QStringList ForeignWords::englishWords(const QString& shown) const {
    QString text = shown;
    for (const QString& name : names_)
        text.replace(name, QStringLiteral(" "));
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
        for (const QJsonValue& item : value.toArray())
            allowUserContent(item);
    if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            allowUserContent(item);
}

} // namespace vistrel::testing
