#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropNames.h"
#include "VistrelCore/project/Annotation.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

using namespace vistrel;

namespace {

QStringList ids(const std::vector<PropKind>& kinds) {
    QStringList list;
    for (const PropKind& kind : kinds)
        list.append(kind.id);
    return list;
}

} // namespace

TEST(PropLibrary, HoldsSeventySevenKindsInTheirGroups) {
    const auto& all = PropLibrary::all();
    ASSERT_EQ(all.size(), 77u);
    EXPECT_EQ(all.front().id, "arrow");
    EXPECT_EQ(all.back().id, "qr");

    QSet<QString> unique;
    for (const PropKind& kind : all)
        unique.insert(kind.id);
    EXPECT_EQ(unique.size(), 77);
    EXPECT_EQ(PropLibrary::byID().size(), 77);

    const struct {
        PropGroup group;
        const char* name;
        size_t count;
        const char* first;
        const char* last;
    } groups[] = {
        {PropGroup::pointers, "Pointers", 12, "arrow", "look"},
        {PropGroup::highlighters, "Highlighters", 13, "box", "bracket"},
        {PropGroup::callouts, "Callouts", 12, "bubble", "timer"},
        {PropGroup::stickers, "Stickers", 18, "ok", "lock"},
        {PropGroup::text, "Text", 6, "title", "hiword"},
        {PropGroup::privacy, "Privacy", 3, "blur", "redact"},
        {PropGroup::shapes, "Shapes", 6, "line", "connector"},
        {PropGroup::social, "Social & progress", 7, "subscribe", "qr"},
    };
    ASSERT_EQ(std::size(groups), kAllPropGroups.size());
    // Walking the groups in order and concatenating their kinds must give the gallery order.
    QStringList concatenated;
    for (size_t i = 0; i < std::size(groups); ++i) {
        const auto& g = groups[i];
        SCOPED_TRACE(g.name);
        EXPECT_EQ(kAllPropGroups[i], g.group);
        EXPECT_EQ(PropNames::title(g.group), QString::fromUtf8(g.name));
        const QStringList members = ids(PropLibrary::kinds(g.group));
        ASSERT_EQ(size_t(members.size()), g.count);
        EXPECT_EQ(members.front(), g.first);
        EXPECT_EQ(members.back(), g.last);
        concatenated += members;
    }
    EXPECT_EQ(concatenated, ids(all));

    EXPECT_EQ(ids(PropLibrary::kinds(PropGroup::privacy)), (QStringList{"blur", "pix", "redact"}));
    EXPECT_EQ(enumFromText<PropGroup>(u"social"), PropGroup::social);
    EXPECT_EQ(enumFromText<PropGroup>(u"Social"), std::nullopt);
}

TEST(PropLibrary, LooksKindsUpByExactId) {
    const PropKind* arrow = PropLibrary::kind(QStringLiteral("arrow"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(*arrow, (PropKind{"arrow", PropGroup::pointers, "Arrow", 9, 16, PropEnter::draw,
                                PropEmphasis::none, std::nullopt, true}));
    EXPECT_EQ(arrow, &PropLibrary::all().front());

    for (const char* missing : {"Arrow", " arrow", "arrow ", "", "mystery"})
        EXPECT_EQ(PropLibrary::kind(QString::fromUtf8(missing)), nullptr) << missing;

    for (const char* id : PropLibrary::quickAdd)
        EXPECT_NE(PropLibrary::kind(QString::fromUtf8(id)), nullptr) << id;
}

TEST(PropLibrary, RowsKeepTheirExactValues) {
    const struct {
        const char* id;
        double width;
        double height;
        PropEnter enter;
        PropEmphasis emphasis;
        const char* sampleText; // UTF-8, nullptr for none
    } rows[] = {
        {"step", 4.4, 7.8, PropEnter::pop, PropEmphasis::none, "1"},
        {"key", 9, 8, PropEnter::pop, PropEmphasis::none, "\u2318 S"},
        {"lower", 22, 8, PropEnter::slide, PropEmphasis::none, "Your Name \u00B7 Product lead"},
        {"warnb", 26, 7, PropEnter::slide, PropEmphasis::wiggle, "Don\u2019t close this window"},
        {"check", 15, 20, PropEnter::slide, PropEmphasis::none,
         "Open the app\nName the project\nPress Create"},
        {"quote", 22, 16, PropEnter::fade, PropEmphasis::none,
         "This saved us a week of editing.\n\u2014 Early tester"},
        {"subbar", 34, 8, PropEnter::fade, PropEmphasis::none, "Then click *Create*, and you\u2019re done."},
        {"typer", 30, 9, PropEnter::type, PropEmphasis::none, "Q4 product launch"},
        {"box", 18, 10, PropEnter::draw, PropEmphasis::glow, nullptr},
        {"confetti", 14, 24, PropEnter::pop, PropEmphasis::none, nullptr},
        {"halo", 7, 12, PropEnter::fade, PropEmphasis::glow, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        const PropKind* kind = PropLibrary::kind(QString::fromUtf8(r.id));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->width, r.width);
        EXPECT_EQ(kind->height, r.height);
        EXPECT_EQ(kind->enter, r.enter);
        EXPECT_EQ(kind->emphasis, r.emphasis);
        EXPECT_EQ(kind->sampleText,
                  r.sampleText ? std::optional(QString::fromUtf8(r.sampleText)) : std::nullopt);
        EXPECT_EQ(kind->hasText(), r.sampleText != nullptr);
    }

    const PropKind* follow = PropLibrary::kind(QStringLiteral("follow"));
    ASSERT_TRUE(follow && follow->sampleText);
    EXPECT_TRUE(follow->sampleText->endsWith(QString::fromUtf8(" \u00B7 Follow")));
    const PropKind* qr = PropLibrary::kind(QStringLiteral("qr"));
    ASSERT_TRUE(qr && qr->sampleText);
    EXPECT_TRUE(qr->sampleText->startsWith(u"https://"));

    QStringList strokes;
    for (const PropKind& kind : PropLibrary::all())
        if (kind.strokes) strokes.append(kind.id);
    EXPECT_EQ(strokes, (QStringList{"arrow", "curve", "double", "circle", "under", "strike", "squig",
                                    "bracket", "line", "connector"}));
}

TEST(PropLibrary, EmojiAndPalette) {
    QStringList emojiIds;
    for (const PropKind& kind : PropLibrary::all())
        if (kind.emoji()) emojiIds.append(kind.id);
    EXPECT_EQ(emojiIds,
              (QStringList{"hand", "tap", "ok", "no", "warn", "thumb", "party", "idea", "heart", "fire",
                           "eyes", "rocket", "star", "hundred", "clock", "think", "wave", "lock"}));
    EXPECT_EQ(PropLibrary::kind(QStringLiteral("warn"))->emoji(), QString::fromUtf8("\u26A0\uFE0F"));
    EXPECT_EQ(PropLibrary::kind(QStringLiteral("hand"))->emoji(), QString::fromUcs4(U"\U0001F446"));

    const auto& colors = PropLibrary::colors();
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors.front(), (RGBAColor{255 / 255.0, 194 / 255.0, 75 / 255.0, 1}));
    EXPECT_EQ(colors.back(), RGBAColor::white);
    EXPECT_EQ(colors[1], RGBAColor::coral());
}

TEST(PropLibrary, StylesAndAnnotationsFindTheirKind) {
    EXPECT_EQ(PropStyle(QStringLiteral("ring")).kind(), PropLibrary::kind(QStringLiteral("ring")));
    EXPECT_EQ(PropStyle(QStringLiteral("Ring")).kind(), nullptr);

    Annotation annotation;
    annotation.kind = Annotation::Kind::prop;
    annotation.prop = PropStyle(QStringLiteral("bubble"));
    ASSERT_NE(annotation.propKind(), nullptr);
    EXPECT_EQ(annotation.propKind()->id, "bubble");

    annotation.prop = PropStyle(QStringLiteral("mystery"));
    EXPECT_EQ(annotation.propKind(), nullptr);
    annotation.prop.reset();
    EXPECT_EQ(annotation.propKind(), nullptr);
    // A style left on an annotation of another kind does not make it a prop.
    annotation.kind = Annotation::Kind::box;
    annotation.prop = PropStyle(QStringLiteral("bubble"));
    EXPECT_EQ(annotation.propKind(), nullptr);
}
