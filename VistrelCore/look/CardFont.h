#pragma once

// The typeface of all cards: one of the three system families, or a family given by name.

#include <QJsonValue>
#include <QString>

#include <vector>

namespace vistrel {

class CardFont {
public:
    // Declared order; `named` carries a family name.
    enum class Kind { named, sfPro, newYork, sfMono };

    // Longest family name the parser keeps, in characters.
    static constexpr qsizetype kMaxNameLength = 120;

    CardFont() = default;
    static CardFont sfPro() { return CardFont(Kind::sfPro); }
    static CardFont newYork() { return CardFont(Kind::newYork); }
    static CardFont sfMono() { return CardFont(Kind::sfMono); }
    // Any text, kept as given.
    static CardFont named(const QString& name);

    // Reads a typeface name as a user or a document gives it: the system families by their
    // aliases ("serif", "Mono", "SF Pro", …) whatever the letter case, anything else as a
    // named family cut to kMaxNameLength characters. Never fails.
    static CardFont parsing(const QString& text);

    // The sans-serif, serif and monospaced system families, in that order.
    static const std::vector<CardFont>& systemFonts();

    Kind kind() const { return kind_; }
    // The family name of a `named` typeface; empty for the system families.
    const QString& name() const { return name_; }

    // What documents store: "sf-pro", "new-york", "sf-mono", or the family name.
    QString storedText() const;
    // What the typeface picker shows.
    QString description() const;

    bool operator==(const CardFont&) const = default;

    // Never fails: a string goes through parsing(), anything else gives sfPro.
    static CardFont fromJson(const QJsonValue& value);
    QJsonValue toJson() const { return storedText(); }

private:
    explicit CardFont(Kind kind, QString name = {}) : kind_(kind), name_(std::move(name)) {}

    Kind kind_ = Kind::sfPro;
    QString name_;
};

} // namespace vistrel
