#pragma once

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloContext.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vistrel::testing {

// One row of the planner's golden table: a request, the fixture it is planned against, and the
// plan expected in the calls' text form.
struct GoldenRow {
    int line = 0;
    QString language;
    QString fixture;
    QString request;
    QStringList calls; // empty with `help` set for the help reply
    bool help = false;
    bool understood = false;
    QStringList notes;
};

std::vector<GoldenRow> goldenRows(const char* fileName);

// The named fixture: "p60" / "p120" (plain recordings of that many seconds), "p60-words" (with a
// transcript), "p60-clicks" (three left clicks).
struct GoldenFixture {
    Project project;
    InputLog log;
};
GoldenFixture goldenFixture(const QString& name);

// Shot fixtures are named "shot…": "shot" (2000 by 1000 px at scale 2, bare), "shot-wallpaper"
// (a wallpaper look with padding 0.1), "shot-padding38" / "shot-padding02" (that padding),
// "shot-findings" (two e-mail addresses and a card number, the card blurred already).
bool isShotFixture(const QString& name);
struct GoldenShotFixture {
    Shot shot;
    ShotNiloContext context;
};
GoldenShotFixture goldenShotFixture(const QString& name);

// "tool(a: 1) | other" for a list of calls.
QString callsText(const QStringList& calls);

} // namespace vistrel::testing
