#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

enum class Transition { cut, fade };

QJsonObject object(const char* text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

namespace vistrel {
template <>
inline constexpr std::array kEnumTexts<Transition> = {EnumText<Transition>{Transition::cut, "cut"},
                                                      EnumText<Transition>{Transition::fade, "fade"}};
}

TEST(TolerantDecoding, EnumerationFallsBackOnAnythingButItsExactText) {
    EXPECT_EQ(decodeTolerantEnum(QJsonValue(QStringLiteral("fade")), Transition::cut), Transition::fade);
    EXPECT_EQ(decodeTolerantEnum(QJsonValue(QStringLiteral("Fade")), Transition::cut), Transition::cut);
    EXPECT_EQ(decodeTolerantEnum(QJsonValue(3), Transition::cut), Transition::cut);
    EXPECT_EQ(decodeTolerantEnum(QJsonValue(QJsonValue::Null), Transition::cut), Transition::cut);
    EXPECT_EQ(enumText(Transition::fade), "fade");
    // A missing key takes the record's default, a bad value the enumeration's fallback.
    EXPECT_EQ(decodeTolerantEnum(object("{}"), u"t", Transition::fade, Transition::cut), Transition::fade);
    EXPECT_EQ(decodeTolerantEnum(object(R"({"t": 1})"), u"t", Transition::fade, Transition::cut), Transition::cut);
}

TEST(TolerantDecoding, LossyListSkipsAndCountsBadElements) {
    const auto list = decodeLossyList<TimeRange>(
        QJsonDocument::fromJson(R"([{"start":1}, 5, {"start":2}, null, {"start":3}])").array());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_EQ(list->items[2].start, 3);
    EXPECT_EQ(list->dropped, 2);

    const auto empty = decodeLossyList<TimeRange>(QJsonArray());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->items.empty());
    EXPECT_EQ(empty->dropped, 0);
    EXPECT_FALSE(decodeLossyList<TimeRange>(QJsonObject()));
    EXPECT_FALSE(decodeLossyList<TimeRange>(QJsonValue(4)));

    EXPECT_TRUE(decodeElements<TimeRange>(object(R"({"r": "text"})"), u"r").empty());
    EXPECT_TRUE(decodeElements<TimeRange>(object("{}"), u"r").empty());
}

TEST(TolerantDecoding, IntegersAndOptionalNumbers) {
    const QJsonObject o = object(R"({"whole": 42, "frac": -7.9, "huge": 1e300, "text": "3", "flag": true,
                                     "big": 9000000000000000000})");
    const struct {
        const char* key;
        std::optional<IntRange> range;
        std::int64_t expected;
    } cases[] = {
        {"whole", std::nullopt, 42},   {"whole", IntRange{0, 10}, 10}, {"frac", std::nullopt, -7},
        {"frac", IntRange{0, 10}, 0},  {"huge", IntRange{0, 10}, -1},  {"text", IntRange{0, 10}, -1},
        {"flag", std::nullopt, -1},    {"missing", IntRange{0, 10}, -1}, {"big", IntRange{0, 100}, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTolerantInt(o, QString::fromLatin1(c.key), -1, c.range), c.expected) << c.key;

    EXPECT_EQ(decodeFiniteIfPresent(object(R"({"a": 2.5})"), u"a"), 2.5);
    EXPECT_FALSE(decodeFiniteIfPresent(object(R"({"a": "nan"})"), u"a"));
    EXPECT_FALSE(decodeFiniteIfPresent(object(R"({"a": null})"), u"a"));
}

TEST(TolerantDecoding, IdsAndDates) {
    const QUuid id = QUuid::createUuid();
    const QString text = uuidText(id);
    EXPECT_EQ(text, text.toUpper());
    EXPECT_FALSE(text.contains(u'{'));
    EXPECT_EQ(decodeIdOrNew(QJsonObject{{"id", text}}, u"id"), id);
    EXPECT_FALSE(decodeIdOrNew(QJsonObject{{"id", "nope"}}, u"id").isNull());

    const QDateTime date(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    EXPECT_EQ(isoDateText(date), "2026-03-04T05:06:07Z");
    EXPECT_EQ(decodeDate(QJsonObject{{"d", "2026-03-04T07:06:07+02:00"}}, u"d"),
              QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
}

TEST(JsonCoding, SortedIndentedAndRefusesNonFinite) {
    const QJsonObject a = object(R"({"b": 1, "a": {"d": 2, "c": 3}})");
    const QJsonObject b = object(R"({"a": {"c": 3, "d": 2}, "b": 1})");
    const auto bytes = JsonCoding::encode(a);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, *JsonCoding::encode(b));
    EXPECT_LT(bytes->indexOf("\"a\""), bytes->indexOf("\"b\""));
    EXPECT_TRUE(bytes->contains("\n    "));

    QJsonObject bad = a;
    bad.insert(QStringLiteral("x"), QJsonArray{std::numeric_limits<double>::infinity()});
    EXPECT_FALSE(JsonCoding::encode(bad));
    bad.insert(QStringLiteral("y"), -std::numeric_limits<double>::infinity());
    bad.insert(QStringLiteral("z"), std::numeric_limits<double>::quiet_NaN());
    const QByteArray sanitized = JsonCoding::encodeSanitized(bad);
    EXPECT_TRUE(sanitized.contains(R"(["+inf"])"));
    EXPECT_TRUE(sanitized.contains(R"("y":"-inf")"));
    EXPECT_TRUE(sanitized.contains(R"("z":"nan")"));

    const auto decoded = JsonCoding::decode(sanitized);
    ASSERT_TRUE(decoded.value);
    EXPECT_FALSE(decodeFiniteIfPresent(decoded.value->toObject(), u"z"));
    EXPECT_FALSE(JsonCoding::decode("{oops").value);
    EXPECT_FALSE(JsonCoding::decode("{oops").error.isEmpty());
}
