#include "Render/frame/TextHelpers.h"
#include "Render/frame/FontMap.h"
#include "VistrelCore/support/EnumCases.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

const QFont& font() {
    static const QFont instance = displayFont(20, 0);
    return instance;
}

double widthOf(const QString& text) {
    return textLine(text, font(), RGBAColor::white).width;
}

TEST(FontMap, PicksInstalledOpenFontsWithEmojiBehindEveryFace) {
    EXPECT_EQ(FontMap::families(FontMap::Face::sans).front(), QStringLiteral("Inter"));
    EXPECT_EQ(FontMap::families(FontMap::Face::serif).front(), QStringLiteral("Noto Serif"));
    EXPECT_EQ(FontMap::families(FontMap::Face::mono).front(), QStringLiteral("DejaVu Sans Mono"));
    for (const auto face : {FontMap::Face::sans, FontMap::Face::display, FontMap::Face::rounded,
                            FontMap::Face::serif, FontMap::Face::mono})
        EXPECT_TRUE(FontMap::families(face).contains(QStringLiteral("Noto Color Emoji")));
    EXPECT_EQ(FontMap::familiesForName(QStringLiteral("new york")), FontMap::families(FontMap::Face::serif));
    EXPECT_EQ(FontMap::familiesForName(QStringLiteral("No Such Family")),
              FontMap::families(FontMap::Face::sans));
    EXPECT_EQ(FontMap::families(CardFont::sfMono()), FontMap::families(FontMap::Face::mono));
    EXPECT_EQ(FontMap::weight(0), QFont::Normal);
    EXPECT_EQ(FontMap::weight(0.4), QFont::Bold);
    EXPECT_EQ(FontMap::weight(NAN), QFont::Normal);
}

// The caption fonts are named by the families drawn for them, once each: with the Debian
// packages (no rounded family among them) the rounded face falls back to Inter and shares the
// plain face's choice.
// Ideographs are drawn with the CJK face of the application's language, whatever the desktop's:
// Taiwan's forms for Traditional Chinese, the mainland's for Simplified, Japan's for Japanese.
TEST(FontMap, TheCJKFaceFollowsTheApplicationsLanguage) {
    const QLocale before;
    const struct {
        QLocale locale;
        const char* sans;
        const char* serif;
    } cases[] = {
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "Noto Sans CJK TC", "Noto Serif CJK TC"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "Noto Sans CJK SC", "Noto Serif CJK SC"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "Noto Sans CJK JP", "Noto Serif CJK JP"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        const QStringList sans = FontMap::families(FontMap::Face::sans);
        EXPECT_EQ(sans.front(), QStringLiteral("Inter")) << "Latin text keeps its face";
        EXPECT_TRUE(sans.contains(QString::fromLatin1(c.sans))) << c.sans;
        EXPECT_TRUE(FontMap::families(FontMap::Face::serif).contains(QString::fromLatin1(c.serif))) << c.serif;
        for (const char* other : {"Noto Sans CJK TC", "Noto Sans CJK SC", "Noto Sans CJK JP"}) {
            if (qstrcmp(other, c.sans) != 0) {
                EXPECT_FALSE(sans.contains(QString::fromLatin1(other))) << other;
            }
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FALSE(FontMap::families(FontMap::Face::sans).join(u' ').contains(QStringLiteral("CJK")));
    QLocale::setDefault(before);
}

TEST(FontMap, CaptionFontsAreNamedByTheFamiliesDrawn) {
    QStringList shown;
    for (CaptionFont font : enumCases<CaptionFont>())
        if (FontMap::shownChoice(font) == font) shown << FontMap::drawnFamily(font);
    const bool rounded = FontMap::families(FontMap::Face::rounded).front() != QStringLiteral("Inter");
    if (!rounded) {
        EXPECT_EQ(shown, (QStringList{"Inter Display", "Noto Serif", "DejaVu Sans Mono", "Inter"}));
        EXPECT_EQ(FontMap::shownChoice(CaptionFont::sfRounded), CaptionFont::avenirNext);
    }
    EXPECT_EQ(FontMap::drawnFamily(CaptionFont::newYork), FontMap::families(FontMap::Face::serif).front());
    for (CaptionFont font : enumCases<CaptionFont>()) {
        EXPECT_EQ(FontMap::drawnFamily(FontMap::shownChoice(font)), FontMap::drawnFamily(font));
        EXPECT_EQ(FontMap::shownChoice(FontMap::shownChoice(font)), FontMap::shownChoice(font));
    }
    for (const QString& name : shown)
        for (const char* mac : {"SF ", "New York", "Avenir"})
            EXPECT_FALSE(name.contains(QLatin1String(mac))) << name.toStdString();
    EXPECT_EQ(shown.removeDuplicates(), 0);
}

TEST(TextHelpers, WrappingEdgeCases) {
    EXPECT_EQ(wrappedLines(QStringLiteral("one\ntwo three"), font(), INFINITY),
              QStringList{"one\ntwo three"});
    EXPECT_EQ(wrappedLines(QStringLiteral("one two"), font(), NAN), QStringList{"one two"});
    EXPECT_TRUE(wrappedLines(QString(), font(), 100).isEmpty());
    EXPECT_TRUE(wrappedLines(QStringLiteral("  \n "), font(), 100).isEmpty());

    const double twoWords = widthOf(QStringLiteral("alpha beta"));
    for (const double width : {twoWords, twoWords - 1, 30.0})
        EXPECT_EQ(wrappedLines(QStringLiteral("alpha\nbeta"), font(), width),
                  wrappedLines(QStringLiteral("alpha beta"), font(), width));
    EXPECT_EQ(wrappedLines(QStringLiteral("alpha beta"), font(), twoWords).size(), 1);
    EXPECT_EQ(wrappedLines(QStringLiteral("alpha beta"), font(), twoWords - 1).size(), 2);
    // No cutting at all with a width of 1 or less.
    EXPECT_EQ(wrappedLines(QStringLiteral("alphabet soup"), font(), 1), (QStringList{"alphabet", "soup"}));
}

TEST(TextHelpers, LongWordsAreCutAtCharacterBoundariesAndTheirTailContinues) {
    const double width = widthOf(QStringLiteral("abcdef"));
    const QStringList lines = wrappedLines(QStringLiteral("to abcdefghi x"), font(), width);
    // The long word starts a line of its own, and the short word joins its last piece.
    EXPECT_EQ(lines, (QStringList{"to", "abcdef", "ghi x"}));
    for (const QString& line : lines)
        EXPECT_LE(widthOf(line), width) << line.toStdString();

    const QString accented = QString::fromUtf16(u"e\u0301").repeated(12);
    const QStringList pieces =
        breakLongWord(accented, font(), widthOf(QString::fromUtf16(u"e\u0301e\u0301")));
    EXPECT_GT(pieces.size(), 1);
    for (const QString& piece : pieces)
        EXPECT_NE(piece.front(), QChar(0x0301));
    EXPECT_EQ(pieces.join(QString()), accented);
}

TEST(TextHelpers, PillsMeasureTheirPadding) {
    EXPECT_EQ(pillSize(QString(), 20, 0, 500), QSize(32, 18));
    const QSize one = pillSize(QStringLiteral("Save"), 20, 0, 500);
    EXPECT_EQ(one.height(), int(std::ceil(1.28 * 20 + 0.9 * 20)));
    EXPECT_EQ(
        one.width(),
        int(std::ceil(textLine(QStringLiteral("Save"), displayFont(20, 0), RGBAColor::white).width + 32)));
    const double oneWordWide =
        32 + textLine(QStringLiteral("Save"), displayFont(20, 0), RGBAColor::white).width + 1;
    EXPECT_EQ(pillSize(QStringLiteral("Save the file"), 20, 0, oneWordWide).height(),
              int(std::ceil(3 * 1.28 * 20 + 18)));
}

TEST(TextHelpers, ArrowPointerIsWhiteWithABlackCore) {
    QImage image(34, 52, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawArrowPointer(painter, 2);
    painter.end();
    EXPECT_EQ(image.pixel(2 * 2 + 1, 2 * 4), qRgb(255, 255, 255)); // the outline
    EXPECT_EQ(image.pixel(2 * 5, 2 * 12), qRgb(0, 0, 0));          // inside the core
    EXPECT_EQ(qAlpha(image.pixel(33, 2)), 0);
}

} // namespace
} // namespace vistrel
