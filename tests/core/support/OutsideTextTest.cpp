// Text from a model, a page or the screen on its way to a name, title, summary or script: what
// would do harm is gone, markup stays as the characters it is, and lines and length are kept in
// bounds; and each road that takes such text goes through the same cleaning.

#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/WebCapturePolicy.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/Utf8Length.h"
#include "tests/support/QStringPrinter.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <string_view>

namespace vistrel {
namespace {

using OutsideText::Lines;
using namespace std::literals;

TEST(OutsideText, HostileTextBecomesPlainSafeText) {
    const struct {
        std::u16string_view text;
        OutsideText::Options options;
        std::u16string_view expected;
    } cases[] = {
        // Controls: NUL would end a path, BEL rings, DEL and C1 controls are invisible. Each
        // stands for a blank, so the words around it stay apart.
        {u"Invoice\u0000draft\u0007 \u007F\u0085done\u009B"sv, {}, u"Invoice draft done"},
        // Terminal escape sequences go whole, other escapes as the ESC alone.
        {u"\u001B[1;31mRed\u001B[0m title", {}, u"Red title"},
        {u"\u001B]0;owned\u0007Window", {}, u"Window"},
        {u"\u001B]8;;http://x\u001B\\Link", {}, u"Link"},
        {u"Esc\u001BMore", {}, u"EscMore"},
        {u"cut \u001B[", {}, u"cut"},
        // Their one-character C1 forms too.
        {u"\u009B1;31mRed\u009B0m title", {}, u"Red title"},
        {u"\u009D0;owned\u009CWindow \u001B]2;x\u009Cnamed", {}, u"Window named"},
        // Bidirectional overrides and isolates would show one name as another.
        {u"Invoice\u202Egpj.exe", {}, u"Invoicegpj.exe"},
        {u"a\u202Ab\u202Bc\u202Cd\u202De\u2066f\u2067g\u2068h\u2069", {}, u"abcdefgh"},
        {u"\u200F\u061Cmark", {}, u"\u200F\u061Cmark"}, // marks reorder nothing on their own
        {u"\uFEFFTitle", {}, u"Title"},
        {u"lone \xD800 surrogate", {}, u"lone surrogate"},
        // Markup stays as plain text: nothing is interpreted, nothing escaped.
        {u"<b>Bold</b> & <script>x()</script> **kept**", {}, u"<b>Bold</b> & <script>x()</script> **kept**"},
        // One line where a line is meant.
        {u"  Two\r\nlines\rand\u2028more\u2029\ttabs\vend  ", {}, u"Two lines and more tabs end"},
        {u"\n\n \t \r\n", {}, u""},
        // Paragraphs kept where they are meant, one blank line at most, lines trimmed.
        {u"\n\nFirst line  \r\nsecond\u0007\r\n\r\n\r\n\u2029 Next  para \n\n",
         {.lines = Lines::paragraphs},
         u"First line\nsecond\n\nNext para"},
        // The cap counts characters as the user sees them and never splits one.
        {u"abcdef", {.maxCharacters = 4}, u"abcd"},
        {u"ab cdef", {.maxCharacters = 3}, u"ab"},
        {u"e\u0301e\u0301e\u0301", {.maxCharacters = 2}, u"e\u0301e\u0301"},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467x", {.maxCharacters = 1}, u"\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {u"one\n\ntwo", {.lines = Lines::paragraphs, .maxCharacters = 4}, u"one"},
    };
    for (const auto& c : cases) {
        const QString text = QStringView(c.text).toString();
        EXPECT_EQ(OutsideText::clean(text, c.options), QStringView(c.expected).toString()) << text.toStdString();
    }
}

// The roads that turn outside text into names and titles, with the same hostile title.
TEST(OutsideText, OrganiserWebShotAndFileTitlesAreCleaned) {
    const QString hostile = QStringView(u"\u001B[31mInvoice\u202Egpj.exe\u0000\u0007\r\nMarch\t<b>x</b>"sv).toString();
    EXPECT_EQ(OrganizeText::clean(hostile, 60), QStringLiteral("Invoicegpj.exe March <b>x<-b>"));
    EXPECT_EQ(WebCapturePolicy::shotTitle(hostile, QUrl(QStringLiteral("https://a.io")), QStringLiteral("now")),
              QStringLiteral("Invoicegpj.exe March <b>x</b>"));
    EXPECT_EQ(WebCapturePolicy::shotTitle(QString(300, u'x'), QUrl(QStringLiteral("https://a.io")), QStringLiteral("now")), QString(120, u'x'));
    EXPECT_EQ(WebCapturePolicy::shotTitle(QStringLiteral("\u0007\u202E \r\n"), QUrl(QStringLiteral("https://a.io/x")), QStringLiteral("now")),
              QStringLiteral("a.io"));

    const struct {
        QString title, expected;
    } files[] = {
        {hostile, QStringLiteral("Invoicegpj.exe March <b>x<-b>")},
        {QStringLiteral("Report 3/4: totals"), QStringLiteral("Report 3-4. totals")},
        {QStringLiteral("..\\..\\.hidden"), QStringLiteral("-..-.hidden")},
        {QStringLiteral(" ../up"), QStringLiteral("-up")},
        {QStringLiteral("\u0007\t\n"), QString()},
    };
    for (const auto& c : files) EXPECT_EQ(ShotStore::fileTitle(c.title), c.expected) << c.title.toStdString();
    // A long title fits a file name with room for a suffix and an extension.
    EXPECT_LE(utf8Length(ShotStore::fileTitle(QString(400, u'\u20AC'))), 150);
}

} // namespace
} // namespace vistrel
