#include "VistrelCore/shots/StepNumbering.h"

#include <array>

namespace vistrel::StepNumbering {

std::vector<ShotAnnotation> steps(const std::vector<ShotAnnotation>& marks) {
    std::vector<ShotAnnotation> result;
    for (const ShotAnnotation& mark : marks)
        if (mark.kind == ShotAnnotation::Kind::Known::step) result.push_back(mark);
    return result;
}

QHash<QUuid, QString> numbers(const std::vector<ShotAnnotation>& marks) {
    QHash<QUuid, QString> labels;
    int place = 0;
    for (const ShotAnnotation& mark : marks)
        if (mark.kind == ShotAnnotation::Kind::Known::step) labels.insert(mark.id, label(++place, mark.stepStyle));
    return labels;
}

namespace {

QString letters(int place) {
    QString text;
    for (int n = place; n > 0; n = (n - 1) / 26) text.prepend(QChar(u'A' + (n - 1) % 26));
    return text;
}

QString roman(int place) {
    static constexpr std::array<std::pair<int, const char*>, 13> kDigits = {{{1000, "M"}, {900, "CM"}, {500, "D"},
        {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    QString text;
    for (const auto& [value, digits] : kDigits)
        for (; place >= value; place -= value) text += QLatin1String(digits);
    return text;
}

} // namespace

QString label(int place, ShotAnnotation::StepStyle style) {
    if (place < 1) return QStringLiteral("0");
    switch (style) {
    case ShotAnnotation::StepStyle::numbers: break;
    case ShotAnnotation::StepStyle::letters: return letters(place);
    case ShotAnnotation::StepStyle::roman:
        if (place <= 3999) return roman(place);
        break;
    }
    return QString::number(place);
}

} // namespace vistrel::StepNumbering
