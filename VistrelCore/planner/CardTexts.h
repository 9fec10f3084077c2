#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

// The words a request gives a card ("a title card saying Hello", "the end card “See you soon”",
// "set the title card text to Hello"). The rules read requests split into lower-case clauses at
// commas and "and", which would cut such a text apart, lower-case it and let its words ("no",
// "cut", "blur") trigger other rules; so each text is taken out of the request first, kept as
// written, and a token ("qq0qq") stands in its place for the rules. Any other quoted text
// ("add captions “No more cut corners”") is taken out the same way, under its own token
// ("qk0qk"), so its words never read as an order either.
namespace CardTexts {

struct Protected {
    QString request;    // the request with each card's text and each other quote replaced by its token
    QStringList texts;  // the card texts as written, by token number
    QStringList quotes; // the other quoted texts as written, by token number
};

// Takes the card texts and quotes out of a request; a request in Japanese or Chinese is left as
// it is (its phrasebook reads its quotes itself).
Protected protect(const QString& request);

enum class Card { title, end };
struct Said {
    Card card;
    QString text;
};
// The text a cleaned clause's token stands for, with the card named right before it.
std::optional<Said> in(const QString& clause, const QStringList& texts);

// The first other quote a cleaned clause holds.
std::optional<QString> quoteIn(const QString& clause, const QStringList& quotes);

// A clause shown back to the user with its tokens written out as quoted texts.
QString restored(const QString& clause, const Protected& guarded);

} // namespace CardTexts

} // namespace vistrel
