#include "VistrelCore/privacy/PIIDetector.h"

#include "VistrelCore/privacy/CommonWords.h"
#include "VistrelCore/privacy/GivenNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace vistrel::PIIDetector {
namespace {

using Option = QRegularExpression::PatternOption;

QRegularExpression compile(const QString& pattern, bool caseInsensitive) {
    QRegularExpression::PatternOptions options = Option::UseUnicodePropertiesOption;
    if (caseInsensitive) options |= Option::CaseInsensitiveOption;
    QRegularExpression expression(pattern, options);
    expression.optimize();
    Q_ASSERT(expression.isValid());
    return expression;
}

// The published prefixes of payment keys, cloud key ids, hosting and chat tokens, and JWTs.
const QString kKeyTypes = QStringLiteral("sk|pk|rk");
const QString kKeyQualifiers = QStringLiteral("live|test|proj|ant");
const QString kCloudPrefixes = QStringLiteral("AKIA|ASIA");
const QString kTokenPrefixes = QStringLiteral("ghp|gho|ghu|ghs|github[_ ]pat|glpat|xoxa|xoxb|xoxp|xoxr");
// Text recognisers often read an underscore as a space: "sk_live_4eC3…" comes back as
// "sk_live 4eC3…" or "sk live 4eC3…". A space may stand for the separator of a known prefix, and
// only there (never inside the key), and the key after it must then look random.
const QString kKeyChars = QStringLiteral("[A-Za-z0-9_\\-]{16,}");
const QString kJwtStart = QStringLiteral("eyJ");

QString moneyPattern(bool currencyFirst) {
    QStringList symbols = {"US$", "CA$", "AU$", "NZ$", "HK$", "A$", "C$", "R$", "S$", "$", "€", "£",
                           "¥",   "₹",   "₩",   "₽",   "₺",   "₪",  "₫",  "฿",  "₱",  "₦", "₴", "₡",
                           "₲",   "₵",   "zł",  "Kč",  "kr",  "CHF", "Fr.", "lei", "Rp", "RM"};
    std::stable_sort(symbols.begin(), symbols.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& symbol : symbols) symbol = QRegularExpression::escape(symbol);
    const QString codes = QStringLiteral(
        "USD|EUR|GBP|JPY|CNY|RMB|INR|AUD|CAD|CHF|SEK|NOK|DKK|PLN|CZK|HUF|RON|BRL|MXN|ARS|CLP|COP|ZAR|NGN|KES|EGP|"
        "TRY|RUB|UAH|ILS|AED|SAR|QAR|KRW|HKD|SGD|TWD|THB|VND|IDR|MYR|PHP|NZD|PKR|BDT|BTC|ETH|USDT|USDC");
    const QString currency =
        QStringLiteral("(?:(?<![A-Za-z])(?:") + symbols.join(u'|') + QStringLiteral(")(?![A-Za-z])|\\b(?:") + codes +
        QStringLiteral(")\\b)");
    const QString amount = QStringLiteral(
        "\\d{1,3}(?:[,.'\\x{00A0}\\x{202F} ]\\d{3})+(?:[.,]\\d{1,2})?|\\d+(?:[.,]\\d{1,2})?");
    const QString scale = QStringLiteral("(?:\\s?(?:k|K|m|M|bn|Bn|million|billion|thousand))?");
    if (currencyFirst)
        return QStringLiteral("[-\\x{2212}+]?") + currency + QStringLiteral("\\s?[-\\x{2212}]?(?:") + amount + u')' + scale;
    return QStringLiteral("(?<![\\w.,])[-\\x{2212}]?(?:") + amount + u')' + scale + QStringLiteral("\\s?") + currency;
}

struct Patterns {
    std::vector<std::pair<Kind, QRegularExpression>> table;
    QRegularExpression tokenPrefix;
    QRegularExpression uuid;
    QRegularExpression caselessName; // takes the place of the name entry in caseless text
};

const Patterns& patterns() {
    static const Patterns built = [] {
        Patterns p;
        const auto add = [&](Kind kind, const QString& pattern, bool caseInsensitive = true) {
            p.table.emplace_back(kind, compile(pattern, caseInsensitive));
        };
        add(Kind::email, QStringLiteral("[A-Z0-9._%+\\-]+@[A-Z0-9.\\-]+\\.[A-Z]{2,}"));
        add(Kind::secret, QStringLiteral("\\b(?:%1)[-_](?:(?:%2)[-_ ]?)?%3").arg(kKeyTypes, kKeyQualifiers, kKeyChars));
        add(Kind::secret, QStringLiteral("\\b(?:%1) (?:%2)[-_ ]%3").arg(kKeyTypes, kKeyQualifiers, kKeyChars));
        add(Kind::secret, QStringLiteral("\\b(?:%1)[0-9A-Z]{16}\\b").arg(kCloudPrefixes));
        add(Kind::secret, QStringLiteral("\\b(?:%1)[-_ ]%2").arg(kTokenPrefixes, kKeyChars));
        add(Kind::secret, QStringLiteral("\\b%1[A-Za-z0-9_\\-]{10,}\\.[A-Za-z0-9_\\-]{10,}\\.[A-Za-z0-9_\\-]{6,}\\b").arg(kJwtStart));
        add(Kind::secret, QStringLiteral("\\b[A-Za-z0-9_\\-]{32,}\\b"));
        add(Kind::iban, QStringLiteral("\\b[A-Z]{2}\\d{2}(?:[ ]?[A-Z0-9]{4}){3,7}(?:[ ]?[A-Z0-9]{1,3})?\\b"));
        add(Kind::card, QStringLiteral("\\b(?:\\d[ \\-]?){13,19}\\b"));
        add(Kind::money, moneyPattern(true), false);
        add(Kind::money, moneyPattern(false), false);
        add(Kind::phone, QStringLiteral("(?:\\+\\d{1,3}[\\s.\\-]?)?(?:\\(\\d{2,4}\\)[\\s.\\-]?)?\\d{2,4}[\\s.\\-]\\d{3,4}(?:[\\s.\\-]?\\d{3,4})?\\b"));
        add(Kind::ip, QStringLiteral("\\b(?:(?:25[0-5]|2[0-4]\\d|1?\\d?\\d)\\.){3}(?:25[0-5]|2[0-4]\\d|1?\\d?\\d)\\b"));
        // A given name of the list, one space, then a capitalised word: "Maria Garcia",
        // "Sean O'Brien", "Anna Smith-Jones". Letter case matters; neither word may run on.
        add(Kind::name,
            QStringLiteral("(?<![\\p{L}\\p{N}'\u2019.\\-])(?:%1)[ \u00A0](?:Mc|Mac|O'|O\u2019)?\\p{Lu}\\p{Ll}+"
                           "(?:-\\p{Lu}\\p{Ll}+)?(?![\\p{L}\\p{N}])")
                .arg(GivenNames::all().join(u'|')),
            false);
        p.caselessName = compile(QStringLiteral("(?<![\\p{L}\\p{N}'\u2019.\\-])(?:%1)[ \u00A0](?:o'|o\u2019)?\\p{L}{2,}"
                                                "(?:-\\p{L}{2,})?(?![\\p{L}\\p{N}])")
                                     .arg(GivenNames::all().join(u'|')),
                                 true);
        p.tokenPrefix = compile(QStringLiteral("^(?:(?:%1)[-_]|(?:%2)|(?:%3)[-_]|%4)")
                                    .arg(kKeyTypes, kCloudPrefixes, kTokenPrefixes, kJwtStart),
                                false);
        p.uuid = compile(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"), true);
        return p;
    }();
    return built;
}

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c.isNumber()) digits += c;
    return digits;
}

// A key's characters as a generator makes them: letters with a digit, or upper and lower case
// mixed past the first letter. A word or a name is neither.
bool looksRandom(QStringView key) {
    int digits = 0, upper = 0, lower = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c.isDigit()) ++digits;
        else if (i > 0 && c.isUpper()) ++upper;
        else if (c.isLower()) ++lower;
    }
    const bool letters = upper + lower > 0;
    return (digits > 0 && letters) || (upper >= 2 && lower >= 2);
}

// Capitalised words that follow a given name in places, organisations and dates rather than
// in a person's name ("Victoria Street", "John Hopkins University" is caught by its first pair).
const QSet<QString>& notASurname() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString& word : QStringLiteral(
                 "Street Avenue Road Lane Drive Square Bridge Park Hall Center Centre Station Airport Bay City "
                 "County Island Lake River Mountain Valley University College School Hospital Church Museum "
                 "Library Institute Foundation Group Inc Ltd Corp Company Project Projects Team Monday Tuesday "
                 "Wednesday Thursday Friday Saturday Sunday January February March April May June July August "
                 "September October November December")
                                           .split(u' '))
            set.insert(word);
        return set;
    }();
    return words;
}

bool isPlausible(Kind kind, const QString& text, Lettering lettering) {
    const QString digits = digitsOf(text);
    switch (kind) {
    case Kind::email:
    case Kind::ip: return true;
    case Kind::phone: {
        const bool separated = std::any_of(text.begin(), text.end(), [](QChar c) {
            return c == u' ' || c == u'.' || c == u'-' || c == u'(' || c == u')' || c == u'+';
        });
        return separated && digits.size() >= 9 && digits.size() <= 15 && (digits.size() < 13 || !passesLuhn(digits));
    }
    case Kind::card: return digits.size() >= 13 && digits.size() <= 19 && passesLuhn(digits);
    case Kind::secret: {
        if (const qsizetype space = text.lastIndexOf(u' '); space >= 0) return looksRandom(QStringView(text).mid(space + 1));
        const Patterns& p = patterns();
        if (p.tokenPrefix.match(text).hasMatch()) return true;
        if (p.uuid.match(text).hasMatch()) return false;
        bool letter = false, upper = false, lower = false;
        for (const QChar c : text) {
            if (!c.isLetter()) continue;
            letter = true;
            upper = upper || c.isUpper();
            lower = lower || c.isLower();
        }
        const bool mixed = upper && lower;
        return letter && digits.size() >= 4 && (mixed || digits.size() >= 8) && entropy(text) > 3.5;
    }
    case Kind::iban: return digits.size() >= 10;
    case Kind::money: return !digits.isEmpty() && digits.size() <= 15;
    case Kind::name: {
        const QString surname = text.section(QRegularExpression(QStringLiteral("[ \u00A0]")), 1);
        if (lettering == Lettering::cased) return !notASurname().contains(surname);
        // Without capitals any word may follow the name: "anna and", "david clicks" name nobody.
        const QString lower = surname.toLower();
        const QString capitalised = lower.left(1).toUpper() + lower.mid(1);
        return !notASurname().contains(capitalised) && !CommonWords::contains(lower);
    }
    case Kind::face: return false;
    }
    return false;
}

bool overlaps(const Match& a, const Match& b) {
    return a.start < a.end && b.start < b.end && a.start < b.end && b.start < a.end;
}

} // namespace

const Kinds& defaultKinds() {
    static const Kinds kinds = {Kind::email, Kind::phone, Kind::card, Kind::secret, Kind::iban, Kind::ip, Kind::face};
    return kinds;
}

const Kinds& optInKinds() {
    static const Kinds kinds = {Kind::money, Kind::name};
    return kinds;
}

bool isOptIn(Kind kind) { return optInKinds().count(kind) > 0; }

namespace {

// The kinds' names, in English as masks store them; shown translated.
const char* titleText(Kind kind) {
    switch (kind) {
    case Kind::email: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Email address");
    case Kind::phone: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Phone number");
    case Kind::card: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Card number");
    case Kind::secret: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "API key or secret");
    case Kind::iban: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Bank account (IBAN)");
    case Kind::ip: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "IP address");
    case Kind::money: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Money amount");
    case Kind::face: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Face");
    case Kind::name: return QT_TRANSLATE_NOOP("vistrel::PIIDetector", "Person's name");
    }
    return "";
}

} // namespace

QString title(Kind kind) { return QString::fromLatin1(titleText(kind)); }

QString localizedTitle(Kind kind) { return QCoreApplication::translate("vistrel::PIIDetector", titleText(kind)); }

QString phrase(Kind kind) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("vistrel::PIIDetector", text); };
    switch (kind) {
    case Kind::email: return tr("an email");
    case Kind::phone: return tr("a phone number");
    case Kind::card: return tr("a card number");
    case Kind::secret: return tr("an API key");
    case Kind::iban: return tr("a bank account number");
    case Kind::ip: return tr("an IP address");
    case Kind::money: return tr("a money amount");
    case Kind::face: return tr("a face");
    case Kind::name: return tr("a person's name");
    }
    return {};
}

QString rawValue(Kind kind) {
    static const char* const names[] = {"email", "phone", "card", "secret", "iban", "ip", "money", "face", "name"};
    return QString::fromLatin1(names[int(kind)]);
}

std::optional<Kind> kindFromRawValue(const QString& text) {
    for (const Kind kind : kAllKinds)
        if (rawValue(kind) == text) return kind;
    return std::nullopt;
}

std::vector<Match> findings(const QString& text, const Kinds& kinds, Lettering lettering) {
    std::vector<Match> accepted;
    if (text.isEmpty()) return accepted;
    const Patterns& p = patterns();
    for (const auto& [kind, entry] : p.table) {
        if (!kinds.count(kind)) continue;
        const QRegularExpression& expression =
            kind == Kind::name && lettering == Lettering::caseless ? p.caselessName : entry;
        std::vector<Match> fromEntry;
        for (auto it = expression.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            Match match{kind, m.captured(), m.capturedStart(), m.capturedEnd()};
            if (!isPlausible(kind, match.text, lettering)) continue;
            if (std::any_of(accepted.begin(), accepted.end(), [&](const Match& a) { return overlaps(a, match); }))
                continue;
            fromEntry.push_back(std::move(match));
        }
        accepted.insert(accepted.end(), fromEntry.begin(), fromEntry.end());
    }
    std::stable_sort(accepted.begin(), accepted.end(), [](const Match& a, const Match& b) { return a.start < b.start; });
    return accepted;
}

bool passesLuhn(const QString& digits) {
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.crbegin(); it != digits.crend(); ++it) {
        int value = it->digitValue();
        if (value < 0) return false;
        if (doubled && (value *= 2) > 9) value -= 9;
        sum += value;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

double entropy(const QString& text) {
    if (text.isEmpty()) return 0;
    std::map<char16_t, int> counts;
    for (const QChar c : text) ++counts[c.unicode()];
    double bits = 0;
    for (const auto& [c, count] : counts) {
        const double p = double(count) / text.size();
        bits -= p * std::log2(p);
    }
    return bits;
}

} // namespace vistrel::PIIDetector
