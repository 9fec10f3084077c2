// Text from a model, a web page or the screen on its way to a name, a title or a script: whatever
// the bytes, no control character, escape or bidirectional control comes out, and no cap is passed.

#include "FuzzSupport.h"

#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/WebCapturePolicy.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/UnicodeScalars.h"
#include "VistrelCore/support/Utf8Length.h"

#include <QUrl>

#include <cstdlib>

using namespace vistrel;

namespace {

// Aborts when `text` holds what the cleaning must remove; a line break only where lines are kept.
void expectClean(const QString& text, OutsideText::Lines lines) {
    forEachCodePoint(text, [lines](char32_t c, QStringView) {
        const bool keptBreak = c == u'\n' && lines == OutsideText::Lines::paragraphs;
        if ((OutsideText::isControlOrBreak(c) && !keptBreak) || OutsideText::isBidiControl(c) ||
            QChar::category(c) == QChar::Other_Surrogate)
            std::abort();
        return true;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    // The first byte chooses a cap, so cuts land everywhere.
    const qsizetype cap = size > 0 ? data[0] % 64 : 0;
    for (const OutsideText::Lines lines : {OutsideText::Lines::one, OutsideText::Lines::paragraphs}) {
        const QString cleaned = OutsideText::clean(text, {.lines = lines, .maxCharacters = cap});
        expectClean(cleaned, lines);
        if (cap > 0 && graphemeCount(cleaned) > cap) std::abort();
        if (OutsideText::clean(cleaned, {.lines = lines}) != cleaned) std::abort(); // cleaning is settled
    }
    const QString title =
        WebCapturePolicy::shotTitle(text, QUrl(QStringLiteral("https://example.com")), QStringLiteral("2027/01/01 12:00:00"));
    expectClean(title, OutsideText::Lines::one);
    const QString file = ShotStore::fileTitle(text);
    expectClean(file, OutsideText::Lines::one);
    if (file.contains(u'/') || file.startsWith(u'.') || utf8Length(file) > 150) std::abort();
    expectClean(OrganizeText::clean(text, int(cap)), OutsideText::Lines::one);
    return 0;
}
