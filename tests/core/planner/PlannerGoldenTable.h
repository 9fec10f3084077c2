#pragma once

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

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

// "tool(a: 1) | other" for a list of calls.
QString callsText(const QStringList& calls);

} // namespace vistrel::testing
