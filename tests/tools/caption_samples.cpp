// Writes the caption files of a sample project into the folder named by the first argument:
// sample.srt, sample.vtt, and lines.json with each line's times and text, for a check with
// independent parsers (check-captions.mjs).

#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/project/Project.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace vistrel;

namespace {

Project sampleProject() {
    const struct {
        const char* text;
        double start;
        double end;
    } words[] = {
        {"Welcome", 0.2, 0.6},     {"to", 0.7, 0.8},           {"Vistrel.", 0.9, 1.4},
        {"Click", 2.0, 2.3},       {"File\nthen", 2.4, 2.8},   {"Export.", 2.9, 3.3},
        {"a-->b", 4.0, 4.4},       {"--->", 4.5, 4.6},         {"<b>bold</b>", 4.7, 5.0},
        {"Tom\r\n\r\n&", 5.1, 5.4}, {"Jerry?", 5.5, 5.9},       {"1", 7.0, 7.2},
        {"00:00:09,000", 7.3, 7.6}, {"Größe", 7.7, 8.0},        {"ok!", 8.1, 8.3},
        {"cut", 9.1, 9.4},         {"after", 11.0, 11.3},      {"the", 11.4, 11.5},
        {"cut.", 11.6, 12.0},      {"", 13.0, 13.2},           {"end", 13.3, 13.6},
    };
    Project project;
    project.sourceDuration = 15;
    Transcript transcript;
    for (const auto& w : words) transcript.words.emplace_back(QString::fromUtf8(w.text), w.start, w.end);
    project.transcript = transcript;
    project.captions.maxWordsPerLine = 4;
    project.timeline.cuts.push_back(Cut(TimeRange(9, 10.5), Cut::Reason::manual));
    VideoCards cards;
    cards.title.enabled = true;
    project.cards = cards;
    return project;
}

bool write(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: caption_samples FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;

    const std::vector<CaptionLine> lines = Captions::lines(sampleProject());
    QJsonArray expected;
    for (const CaptionLine& line : lines)
        expected.append(QJsonObject{{QStringLiteral("start"), line.range.start},
                                    {QStringLiteral("end"), line.range.end},
                                    {QStringLiteral("text"), line.text}});

    const bool written = write(folder, QStringLiteral("sample.srt"), Captions::srt(lines).toUtf8()) &&
                         write(folder, QStringLiteral("sample.vtt"), Captions::webVTT(lines).toUtf8()) &&
                         write(folder, QStringLiteral("lines.json"), QJsonDocument(expected).toJson());
    return written ? 0 : 1;
}
