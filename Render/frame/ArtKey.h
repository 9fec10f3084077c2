#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

namespace vistrel {

// The key of a cached drawing: a family name ("pill", "ring", "wallpaper", ...) and the
// drawing's inputs as typed fields. Fields are compared one by one, never joined into one text,
// so a text that happens to contain a separator cannot make two different drawings collide.
// Numbers compare by value with -0 equal to 0 and every NaN equal to every other NaN.
class ArtKey {
public:
    using Field = std::variant<bool, qint64, double, QString>;

    ArtKey() = default;
    ArtKey(QString family, std::initializer_list<Field> fields);
    ArtKey(QString family, std::vector<Field> fields);

    static Field text(const QString& value) { return Field(value); }
    static Field number(double value) { return Field(value); }
    static Field integer(qint64 value) { return Field(value); }
    static Field flag(bool value) { return Field(value); }
    // Colours enter as their hex text: components that round to the same 8-bit value (and the
    // same alpha) draw the same picture.
    static Field color(const RGBAColor& value) { return Field(value.hexString()); }

    const QString& family() const { return family_; }
    const std::vector<Field>& fields() const { return fields_; }
    size_t hash() const { return hash_; }

    bool operator==(const ArtKey& other) const;

private:
    void normalise();

    QString family_;
    std::vector<Field> fields_;
    size_t hash_ = 0;
};

} // namespace vistrel

template <> struct std::hash<vistrel::ArtKey> {
    size_t operator()(const vistrel::ArtKey& key) const noexcept { return key.hash(); }
};
