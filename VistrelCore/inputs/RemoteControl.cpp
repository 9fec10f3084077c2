#include "VistrelCore/inputs/RemoteControl.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/ConstantTimeCompare.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/UnicodeScalars.h"

#include <QRandomGenerator>
#include <QUrlQuery>

#include <array>
#include <mutex>

namespace vistrel {

namespace {

const QString kTokenKey = QStringLiteral("remoteControlToken");
constexpr qsizetype kTokenBytes = 32;
// Names longer than this are never shown whole, so the rest is not worth walking.
constexpr qsizetype kMaxCallerScalars = 4096;

std::mutex& callerNameMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<QString>& callerNameStorage() {
    static std::optional<QString> name;
    return name;
}

QString newToken() {
    std::array<quint32, kTokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), kTokenBytes);
    return QString::fromLatin1(bytes.toHex());
}

bool isSpaceOrTab(QChar c) { return c == u' ' || c == u'\t'; }

bool isLineOrParagraphSeparator(QChar::Category category) {
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

bool isDroppedCategory(QChar::Category category) {
    return category == QChar::Other_Control || category == QChar::Other_NotAssigned ||
           category == QChar::Other_PrivateUse || category == QChar::Other_Surrogate;
}

// White space collapsed to single spaces; invisible, control, unassigned and private characters gone.
QString cleanedScalars(const QString& raw) {
    QString cleaned;
    bool lastWasSpace = true;
    qsizetype walked = 0;
    forEachCodePoint(raw, [&](char32_t c, QStringView units) {
        if (walked++ == kMaxCallerScalars) return false;
        const auto category = QChar::category(c);
        if (category == QChar::Other_Format) return true;
        if (QChar::isSpace(c) || isLineOrParagraphSeparator(category)) {
            if (!lastWasSpace) cleaned.append(u' ');
            lastWasSpace = true;
            return true;
        }
        if (isDroppedCategory(category)) return true;
        cleaned.append(units);
        lastWasSpace = false;
        return true;
    });
    return cleaned;
}

// Whatever spacing, punctuation, accents or case a name uses, it may not contain ours.
bool posesAsApplication(const QString& name) {
    QString letters;
    forEachCodePoint(foldedForMatching(name), [&](char32_t c, QStringView units) {
        if (QChar::isLetter(c)) letters.append(units);
        return true;
    });
    return letters.contains(u"vistrel");
}

} // namespace

QString RemoteControl::token() {
    // Serialised so that two threads of this process never create two different tokens.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    const auto suite = sharedSettingsSuite();
    if (suite->isOpen()) {
        const auto stored = suite->text(kTokenKey);
        if (stored && graphemeCount(*stored) == kTokenLength) return *stored;
    }
    QString fresh = newToken();
    if (suite->isOpen()) suite->setText(kTokenKey, fresh);
    return fresh;
}

bool RemoteControl::isAuthorized(const QUrl& url) {
    const auto presented = queryValue(url, u"token");
    if (!presented) return false;
    const auto suite = sharedSettingsSuite();
    if (!suite->isOpen()) return false;
    const auto stored = suite->text(kTokenKey);
    if (!stored || stored->isEmpty()) return false;
    return constantTimeEquals(presented->toUtf8(), stored->toUtf8());
}

std::optional<QString> RemoteControl::caller(const QUrl& url) {
    const auto value = queryValue(url, u"caller");
    if (!value) return std::nullopt;
    return sanitizedCaller(*value, kCallerMaxLength);
}

std::optional<QString> RemoteControl::sanitizedCaller(const QString& raw, qsizetype maxLength) {
    const auto name = cleanedText(raw, maxLength);
    if (!name || posesAsApplication(*name)) return std::nullopt;
    return name;
}

std::optional<QString> RemoteControl::cleanedText(const QString& raw, qsizetype maxLength) {
    const QString text = trimmedSpacesAndTabs(cleanedScalars(raw));
    if (text.isEmpty() || maxLength <= 1) return std::nullopt;
    if (graphemeCount(text) <= maxLength) return text;
    QString cut = graphemePrefix(text, maxLength - 1);
    while (!cut.isEmpty() && isSpaceOrTab(cut.back())) cut.chop(1);
    return cut + u'…';
}

std::optional<QString> RemoteControl::queryValue(const QUrl& url, QStringView name) {
    if (!url.isValid() || !url.hasQuery()) return std::nullopt;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& [itemName, value] : items) {
        if (itemName != name) continue;
        if (value.isNull()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::optional<QUrl> RemoteControl::url(const QString& host, const QString& path, const std::vector<QueryItem>& items) {
    QUrlQuery query;
    for (const auto& item : items) query.addQueryItem(item.name, item.value.value_or(QString()));
    if (const auto name = callerName(); name && !name->isEmpty()) query.addQueryItem(QStringLiteral("caller"), *name);
    query.addQueryItem(QStringLiteral("token"), token());

    QUrl result;
    result.setScheme(QStringLiteral("vistrel"));
    result.setHost(host);
    result.setPath(path);
    result.setQuery(query);
    // QUrl drops a host it cannot use instead of failing, which would address another target.
    if (!result.isValid() || result.host().compare(host, Qt::CaseInsensitive) != 0) return std::nullopt;
    return result;
}

std::optional<QString> RemoteControl::callerName() {
    const std::lock_guard lock(callerNameMutex());
    return callerNameStorage();
}

void RemoteControl::setCallerName(std::optional<QString> name) {
    const std::lock_guard lock(callerNameMutex());
    callerNameStorage() = std::move(name);
}

} // namespace vistrel
