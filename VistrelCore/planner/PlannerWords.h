#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace vistrel {

// A constant list of lower-case words or phrases, kept padded with a space at each end so
// that a cleaned clause (spaces between words and at both ends) is searched for whole words.
class PlannerWords {
public:
    PlannerWords(std::initializer_list<const char*> words);

    // Whether the clause holds one of the entries as whole words.
    bool mentionedIn(const QString& clause) const;
    // The earliest position in the clause of any entry, or -1.
    qsizetype firstIndexIn(const QString& clause) const;
    // The entries as written (without padding).
    QStringList words() const;

private:
    std::vector<QString> padded_;
};

} // namespace vistrel
