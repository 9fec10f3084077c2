#include "Render/export/DocumentSymbols.h"

#include "Render/frame/FontMap.h"

#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <map>

namespace vistrel::DocumentSymbols {

QFont symbolFont(const QFont& font) {
    QFont symbols = FontMap::font(QStringList{QString::fromLatin1(kSymbolFamily)}, font.pointSizeF());
    symbols.setStyleStrategy(font.styleStrategy());
    return symbols;
}

std::vector<Run> runs(const QString& line, const QFont& font) {
    const QRawFont text = QRawFont::fromFont(font);
    const QRawFont symbols = QRawFont::fromFont(symbolFont(font));
    const bool haveSymbols = symbols.isValid() && symbols.familyName() == QLatin1StringView(kSymbolFamily);
    std::vector<Run> result;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    while (start < line.size()) {
        clusters.setPosition(start);
        qsizetype end = clusters.toNextBoundary();
        if (end <= start) end = line.size();
        const QStringView cluster = QStringView(line).sliced(start, end - start);
        const char32_t first = cluster.toUcs4().value(0);
        const bool symbol = haveSymbols && QChar::category(first) == QChar::Symbol_Other &&
                            !text.supportsCharacter(first) && symbols.supportsCharacter(first);
        if (result.empty() || result.back().symbol != symbol)
            result.push_back({cluster.toString(), symbol});
        else
            result.back().text += cluster;
        start = end;
    }
    return result;
}

void DrawnSymbols::add(const QList<quint32>& glyphs, const QString& text) {
    bool first = true;
    for (const quint32 glyph : glyphs) {
        if (std::find(glyphs_.begin(), glyphs_.end(), glyph) == glyphs_.end()) {
            glyphs_.push_back(glyph);
            texts_.push_back(first ? text : QString());
        }
        first = false;
    }
}

void drawLine(QPainter& painter, const QString& line, const QFont& font, const RGBAColor& colour, QPointF baseline,
              DrawnSymbols& drawn) {
    painter.save();
    painter.setPen(QColor::fromRgbF(float(colour.r), float(colour.g), float(colour.b), float(colour.a)));
    const QFont symbols = symbolFont(font);
    const QRawFont symbolGlyphs = QRawFont::fromFont(symbols);
    for (const Run& run : runs(line, font)) {
        QString text = run.text;
        if (run.symbol) {
            // Each character on its own: what the face has of it (not the variation selectors,
            // joiners and skin tones a colour face combines) is drawn, and stands for all of it.
            text.clear();
            QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, run.text);
            for (qsizetype start = 0; start < run.text.size();) {
                clusters.setPosition(start);
                qsizetype end = clusters.toNextBoundary();
                if (end <= start) end = run.text.size();
                const QString cluster = run.text.sliced(start, end - start);
                QString shown;
                for (const char32_t scalar : cluster.toUcs4())
                    if (symbolGlyphs.supportsCharacter(scalar)) shown += QString::fromUcs4(&scalar, 1);
                drawn.add(symbolGlyphs.glyphIndexesForString(shown), cluster);
                text += shown;
                start = end;
            }
        }
        const QFont& used = run.symbol ? symbols : font;
        painter.setFont(used);
        painter.drawText(baseline, text);
        baseline.rx() += FontMap::metrics(used).horizontalAdvance(text);
    }
    painter.restore();
}

namespace {

QByteArray hex4(uint value) {
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

// The code units of each glyph a text map names ("<0002> <0002> <2705>", "<0001> <0003> [<0041> …]").
std::map<uint, QByteArray> mappedGlyphs(const QByteArray& map) {
    std::map<uint, QByteArray> mapped;
    static const QRegularExpression range(QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString text = QString::fromLatin1(map);
    for (QRegularExpressionMatchIterator it = range.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        const uint first = found.captured(1).toUInt(nullptr, 16);
        const uint last = found.captured(2).toUInt(nullptr, 16);
        const QString target = found.captured(3);
        if (target.startsWith(u'[')) {
            uint glyph = first;
            for (QRegularExpressionMatchIterator codes = code.globalMatch(target); codes.hasNext() && glyph <= last; ++glyph)
                mapped[glyph] = codes.next().captured(1).toUpper().toLatin1();
        } else {
            const uint base = target.mid(1, target.size() - 2).toUInt(nullptr, 16);
            for (uint glyph = first; glyph <= last && glyph - first < 0x10000; ++glyph)
                mapped[glyph] = hex4(base + (glyph - first));
        }
    }
    return mapped;
}

QByteArray utf16Hex(const QString& text) {
    QByteArray units;
    for (const QChar c : text)
        units += hex4(c.unicode());
    return units;
}

QByteArray textMap(const std::vector<QString>& texts) {
    QByteArray entries;
    int count = 0;
    QByteArray blocks;
    const auto flush = [&] {
        if (count == 0) return;
        blocks += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
        entries.clear();
        count = 0;
    };
    for (std::size_t glyph = 1; glyph < texts.size(); ++glyph) {
        if (texts[glyph].isEmpty()) continue;
        entries += '<' + hex4(uint(glyph)) + "> <" + utf16Hex(texts[glyph]) + ">\n";
        if (++count == 100) flush();
    }
    flush();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           blocks + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

} // namespace

QByteArray withSymbolText(const QByteArray& pdf, const DrawnSymbols& drawn) {
    if (drawn.texts().size() <= 1) return pdf;
    // The symbol face's font and the number of its text map.
    const QByteArray font = QByteArray("/Subtype /Type0\n/BaseFont /") + kSymbolFamily + '\n';
    const qsizetype fontAt = pdf.indexOf(font);
    if (fontAt < 0 || pdf.indexOf(font, fontAt + 1) >= 0) return pdf;
    const qsizetype mapRef = pdf.indexOf("/ToUnicode ", fontAt);
    const qsizetype fontEnd = pdf.indexOf("endobj", fontAt);
    if (mapRef < 0 || mapRef > fontEnd) return pdf;
    bool ok = false;
    const int mapObject = pdf.mid(mapRef + 11, pdf.indexOf(' ', mapRef + 11) - mapRef - 11).toInt(&ok);
    if (!ok || mapObject <= 0) return pdf;

    // The cross-reference table, one 20-byte line an object.
    const qsizetype startAt = pdf.lastIndexOf("startxref\n");
    if (startAt < 0) return pdf;
    const qsizetype tableAt = pdf.mid(startAt + 10, pdf.indexOf('\n', startAt + 10) - startAt - 10).trimmed().toLongLong(&ok);
    if (!ok || tableAt < 0 || tableAt >= startAt || !pdf.mid(tableAt, 7).startsWith("xref\n0 ")) return pdf;
    const qsizetype countEnd = pdf.indexOf('\n', tableAt + 7);
    const int objects = pdf.mid(tableAt + 7, countEnd - tableAt - 7).trimmed().toInt(&ok);
    const qsizetype entriesAt = countEnd + 1;
    if (!ok || countEnd < 0 || objects <= 0 || mapObject >= objects || entriesAt + 20 * qsizetype(objects) > startAt)
        return pdf;
    std::vector<qint64> offsets(objects);
    for (int i = 0; i < objects; ++i)
        offsets[i] = pdf.mid(entriesAt + 20 * i, 10).toLongLong();

    const qint64 objectAt = offsets[mapObject];
    const QByteArray head = QByteArray::number(mapObject) + " 0 obj\n";
    if (objectAt <= 0 || objectAt >= tableAt || pdf.mid(objectAt, head.size()) != head) return pdf;
    const qsizetype streamAt = pdf.indexOf("stream\n", objectAt);
    const qsizetype streamEnd = pdf.indexOf("endstream\nendobj\n", objectAt);
    if (streamAt < 0 || streamEnd < streamAt + 7 || streamEnd >= tableAt) return pdf;
    const QByteArray old = pdf.sliced(streamAt + 7, streamEnd - streamAt - 7);
    if (old.contains("/Filter")) return pdf;

    // What the writer mapped must be what was drawn.
    for (const auto& [glyph, units] : mappedGlyphs(old)) {
        if (glyph == 0) continue;
        if (glyph >= drawn.texts().size() || !utf16Hex(drawn.texts()[glyph]).startsWith(units)) return pdf;
    }
    const QByteArray map = textMap(drawn.texts());
    const QByteArray object = head + "<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" + map +
                              "\nendstream\nendobj\n";
    const qsizetype objectEnd = streamEnd + qsizetype(sizeof("endstream\nendobj\n") - 1);
    if (objectEnd > tableAt) return pdf;
    const qint64 shift = object.size() - (objectEnd - objectAt);

    QByteArray result = pdf.first(objectAt) + object + pdf.sliced(objectEnd, tableAt - objectEnd);
    const qint64 newTableAt = result.size();
    result += pdf.sliced(tableAt, entriesAt - tableAt);
    for (int i = 0; i < objects; ++i) {
        QByteArray line = pdf.mid(entriesAt + 20 * i, 20);
        if (offsets[i] > objectAt) line.replace(0, 10, QByteArray::number(offsets[i] + shift).rightJustified(10, '0'));
        result += line;
    }
    result += pdf.sliced(entriesAt + 20 * qsizetype(objects), startAt - entriesAt - 20 * qsizetype(objects));
    result += "startxref\n" + QByteArray::number(newTableAt) + "\n%%EOF\n";
    return result;
}

} // namespace vistrel::DocumentSymbols
