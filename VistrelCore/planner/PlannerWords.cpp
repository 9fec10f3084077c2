#include "VistrelCore/planner/PlannerWords.h"

#include <QStringList>

namespace vistrel {

PlannerWords::PlannerWords(std::initializer_list<const char*> words) {
    padded_.reserve(words.size());
    for (const char* word : words) padded_.push_back(u' ' + QString::fromUtf8(word) + u' ');
}

bool PlannerWords::mentionedIn(const QString& clause) const {
    for (const QString& word : padded_)
        if (clause.contains(word)) return true;
    return false;
}

qsizetype PlannerWords::firstIndexIn(const QString& clause) const {
    qsizetype first = -1;
    for (const QString& word : padded_) {
        const qsizetype at = clause.indexOf(word);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    return first;
}

QStringList PlannerWords::words() const {
    QStringList list;
    for (const QString& word : padded_) list << word.mid(1, word.size() - 2);
    return list;
}

} // namespace vistrel
