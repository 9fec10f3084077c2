#pragma once

#include <QString>

#include <vector>

namespace vistrel {

class Project;
struct InputLog;
class TimeMap;

// What the assistant tab offers before anything is asked: ready-made requests, and one sentence
// about what the open take already has. Pure functions of the project and its input log.
namespace NiloQuickRequests {

struct Quick {
    QString id;      // ends the chip's object name "studio.nilo.quick.<id>"
    QString title;   // the chip's text, and the words the history shows
    QString icon;    // a symbol name
    QString request; // what the planner reads (fixed English)
    bool operator==(const Quick&) const = default;
};

std::vector<Quick> quickRequests(const Project& project, const InputLog& log);
// "This take has 12 zooms on your clicks and 340 transcribed words.", or the invitation to
// start when nothing was added.
QString takeSummary(const Project& project, const InputLog& log, const TimeMap& timeMap);

} // namespace NiloQuickRequests

} // namespace vistrel
