#pragma once

#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

// The finder of personal data and secrets in plain text, and the vocabulary of private-data
// kinds every scan uses. Stateless: the compiled expressions are built once, thread-safely, and
// only read afterwards, so every function may run on any thread.
namespace vistrel::PIIDetector {

enum class Kind { email, phone, card, secret, iban, ip, money, face, name };
inline constexpr std::array kAllKinds = {Kind::email, Kind::phone, Kind::card, Kind::secret, Kind::iban,
                                         Kind::ip,    Kind::money, Kind::face, Kind::name};
using Kinds = std::set<Kind>;

// Every kind but money and name.
const Kinds& defaultKinds();
// Money and name: found only when asked for.
const Kinds& optInKinds();
bool isOptIn(Kind kind);
// "Email address", "Phone number", …
QString title(Kind kind);
// The same in the user's language, for what the user reads.
QString localizedTitle(Kind kind);
// The kind as a sentence names it: "an email", "a card number", …, translated.
QString phrase(Kind kind);
// The stored name of a kind: the case name.
QString rawValue(Kind kind);
// Nothing for a text that names no kind.
std::optional<Kind> kindFromRawValue(const QString& text);

// One hit: the kind, the matched text and its half-open range [start, end) in UTF-16 units of
// the searched text.
struct Match {
    Kind kind = Kind::email;
    QString text;
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const Match&) const = default;
};

// How the searched text is written. A speech recogniser that writes every word in lower case
// gives no capital to tell a surname from an ordinary word.
enum class Lettering { cased, caseless };

// The matches of the requested kinds, ordered by start. Where matches overlap, the kind
// checked first wins: e-mail, the secrets, IBAN, card, money, phone, IP, name. A name is found
// conservatively: a given name of a shipped list beside a capitalised word, or in caseless text
// beside a word that is no common English word. Faces are found in pictures, never here.
std::vector<Match> findings(const QString& text, const Kinds& kinds = defaultKinds(),
                            Lettering lettering = Lettering::cased);

// Whether a run of digits passes the Luhn check; a character that is no digit fails it.
bool passesLuhn(const QString& digits);
// Bits per character of the text's character distribution.
double entropy(const QString& text);

} // namespace vistrel::PIIDetector
