// The names of props on screen: kinds, groups and animations, the text a new prop starts with
// and the one-line label of a prop annotation.

#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropNames.h"
#include "VistrelCore/look/props/PropPlacement.h"
#include "VistrelCore/project/Annotation.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

Annotation prop(const QString& kindID, const QString& text) {
    Annotation annotation = PropPlacement::makeProp(kindID, text, std::nullopt, {0, 1}, {0.1, 0.1, 0.2, 0.2},
                                                    RGBAColor{});
    return annotation;
}

TEST(PropNamesTest, EveryCatalogueKindHasATitleAndUnknownKindsKeepTheirName) {
    for (const PropKind& kind : PropLibrary::all()) EXPECT_FALSE(PropNames::title(kind).isEmpty()) << kind.id.toStdString();
    EXPECT_EQ(PropNames::title(*PropLibrary::kind(QStringLiteral("hundred"))), QStringLiteral("100"));
    EXPECT_EQ(PropNames::title(*PropLibrary::kind(QStringLiteral("ring"))), QStringLiteral("Pulse ring"));
    PropKind custom;
    custom.id = QStringLiteral("homemade");
    custom.name = QStringLiteral("Homemade Thing");
    EXPECT_EQ(PropNames::title(custom), QStringLiteral("Homemade Thing")) << "as stored";
    EXPECT_EQ(PropNames::title(PropGroup::social), QStringLiteral("Social & progress"));
    EXPECT_EQ(PropNames::title(PropEnter::draw), QStringLiteral("Draw on"));
    EXPECT_EQ(PropNames::title(PropExit::fade), QStringLiteral("Fade out"));
    EXPECT_EQ(PropNames::title(PropEmphasis::none), QStringLiteral("Still"));
}

TEST(PropNamesTest, NewPropsStartWithTheirDefaultText) {
    EXPECT_EQ(PropNames::defaultText(*PropLibrary::kind(QStringLiteral("chapter"))),
              std::optional<QString>(QStringLiteral("Chapter 2\nCreate the project")));
    EXPECT_EQ(PropNames::defaultText(*PropLibrary::kind(QStringLiteral("arrow"))), std::nullopt);
    PropKind custom;
    custom.id = QStringLiteral("homemade");
    custom.sampleText = QStringLiteral("Sample");
    EXPECT_EQ(PropNames::defaultText(custom), std::optional<QString>(QStringLiteral("Sample")))
        << "a kind the table does not know starts with its sample text";
}

TEST(PropNamesTest, LabelsNameTheKindAndQuoteItsCleanedText) {
    struct Case {
        QString kind;
        QString text;
        std::optional<QString> label;
    };
    for (const Case& c : {
             Case{"title", "Ship it in *2 clicks*", QStringLiteral("Pop title \u201CShip it in 2 clicks\u201D")},
             Case{"chapter", "Chapter 2\nCreate the project",
                  QStringLiteral("Chapter card \u201CChapter 2 Create the project\u201D")},
             Case{"title", "", QStringLiteral("Pop title")},
             Case{"title", "***", QStringLiteral("Pop title")},
             Case{"qr", "https://example.com", QStringLiteral("QR code")},
             Case{"arrow", "carried along", QStringLiteral("Arrow")},
             Case{"not-in-catalogue", "text", std::nullopt},
         })
        EXPECT_EQ(PropNames::label(prop(c.kind, c.text)), c.label) << c.kind.toStdString() << " " << c.text.toStdString();
    const Annotation text(Annotation::Kind::text, {0, 1}, {0, 0, 0.1, 0.1}, QStringLiteral("Hello"), RGBAColor{});
    EXPECT_EQ(PropNames::label(text), std::nullopt) << "only catalogue props have labels";
}

} // namespace
} // namespace vistrel
