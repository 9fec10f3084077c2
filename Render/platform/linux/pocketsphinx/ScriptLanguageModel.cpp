#include "Render/platform/linux/pocketsphinx/ScriptLanguageModel.h"

#include <QMap>

#include <cmath>

namespace vistrel::ScriptLanguageModel {
namespace {

// The share of a word's followers given to the pairs the script holds; the rest backs off.
constexpr double kPairShare = 0.7;

QByteArray number(double value) {
    return QByteArray::number(value, 'f', 4);
}

} // namespace

QByteArray arpa(const QStringList& words) {
    if (words.isEmpty()) return {};
    const QString start = QStringLiteral("<s>"), end = QStringLiteral("</s>");
    QMap<QString, int> counts;
    QMap<QString, QMap<QString, int>> pairs;
    QString previous = start;
    for (const QString& word : words) {
        ++counts[word];
        ++pairs[previous][word];
        previous = word;
    }
    ++pairs[previous][end];
    const double total = double(words.size()) + 1; // the end of the script counts once
    qsizetype pairCount = 0;
    for (const auto& followers : pairs) pairCount += followers.size();

    QByteArray text = "\\data\\\nngram 1=" + QByteArray::number(counts.size() + 2) + "\nngram 2=" +
                      QByteArray::number(pairCount) + "\n\n\\1-grams:\n";
    const QByteArray backoff = number(std::log10(1 - kPairShare));
    text += "-99.0000 <s> " + backoff + "\n";
    text += number(std::log10(1 / total)) + " </s> 0.0000\n";
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        text += number(std::log10(it.value() / total)) + ' ' + it.key().toUtf8() + ' ' + backoff + '\n';
    text += "\n\\2-grams:\n";
    for (auto first = pairs.cbegin(); first != pairs.cend(); ++first) {
        int followed = 0;
        for (const int count : first.value()) followed += count;
        for (auto second = first.value().cbegin(); second != first.value().cend(); ++second)
            text += number(std::log10(kPairShare * second.value() / followed)) + ' ' + first.key().toUtf8() + ' ' +
                    second.key().toUtf8() + '\n';
    }
    text += "\n\\end\\\n";
    return text;
}

} // namespace vistrel::ScriptLanguageModel
