#include "PlannerGoldenTable.h"

#include "core/tools/ToolTestSupport.h"
#include "support/TestPaths.h"

#include <QFile>

#include <stdexcept>

namespace vistrel::testing {

std::vector<GoldenRow> goldenRows(const char* fileName) {
    QFile file(vistrel::testpaths::fixtures(u"/assistant/") + QString::fromUtf8(fileName));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("golden table missing");
    std::vector<GoldenRow> rows;
    int line = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++line;
        const QString text = QString::fromUtf8(raw);
        if (text.isEmpty() || text.startsWith(u'#')) continue;
        const QStringList cells = text.split(u'\t');
        if (cells.size() < 5)
            throw std::runtime_error("golden row with too few cells at line " + std::to_string(line));
        GoldenRow row;
        row.line = line;
        row.language = cells[0];
        row.fixture = cells[1];
        row.request = cells[2];
        row.help = cells[3] == QStringLiteral("help");
        if (!row.help && !cells[3].isEmpty()) row.calls = cells[3].split(QStringLiteral(" | "));
        row.understood = cells[4] == QStringLiteral("yes");
        if (cells.size() > 5 && !cells[5].isEmpty()) row.notes = cells[5].split(QStringLiteral(" | "));
        rows.push_back(row);
    }
    return rows;
}

GoldenFixture goldenFixture(const QString& name) {
    GoldenFixture fixture{fixtureProject(name.startsWith(QStringLiteral("p120")) ? 120 : 60), {}};
    if (name.endsWith(QStringLiteral("-words")))
        fixture.project.transcript =
            transcriptOf({{"Open", 1.0, 1.4}, {"the", 1.4, 1.6}, {"settings", 1.6, 2.2}});
    if (name.endsWith(QStringLiteral("-clicks")))
        fixture.log.clicks = {clickAt(5, "Save"), clickAt(15, "Export"), clickAt(25)};
    return fixture;
}

bool isShotFixture(const QString& name) {
    return name.startsWith(QStringLiteral("shot"));
}

GoldenShotFixture goldenShotFixture(const QString& name) {
    Shot shot;
    shot.title = QStringLiteral("Settings");
    shot.capture.scale = 2;
    shot.capture.pixelWidth = 2000;
    shot.capture.pixelHeight = 1000;
    const auto withPadding = [&shot](double padding) {
        ShotLook look;
        look.background = Background::wallpaper(QStringLiteral("reactor"));
        look.padding = padding;
        shot.look = look;
    };
    if (name == QStringLiteral("shot-wallpaper")) withPadding(0.1);
    if (name == QStringLiteral("shot-padding38")) withPadding(0.38);
    if (name == QStringLiteral("shot-padding02")) withPadding(0.02);
    ShotNiloContext context(shot);
    if (name == QStringLiteral("shot-findings")) {
        using K = PIIDetector::Kind;
        const NRect card{0.5, 0.5, 0.2, 0.03};
        context.findings = std::vector<ShotPrivateItem>{
            {K::email, QStringLiteral("jane@example.com"), {0.1, 0.1, 0.2, 0.03}},
            {K::email, QStringLiteral("joe@example.com"), {0.1, 0.2, 0.2, 0.03}},
            {K::card, QStringLiteral("4242 4242 4242 4242"), card}};
        shot.annotations.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::blur, card));
    }
    return {shot, context};
}

QString callsText(const QStringList& calls) {
    return calls.join(QStringLiteral(" | "));
}

} // namespace vistrel::testing
