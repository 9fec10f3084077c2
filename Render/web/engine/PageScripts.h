#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace vistrel {

// The scripts a render runs in the page, and the reading of their answers.
namespace PageScripts {

// How far a page has come: the answer of the readiness probe.
struct Readiness {
    QString ready;      // document.readyState
    int resources = 0;  // resource-timing entries so far
    int pending = 0;    // images still loading (lazy ones not counted)
    bool fonts = true;  // web fonts loaded
    double height = 0;  // document height in CSS pixels
    QString title;      // the title element's text as written, else document.title
};

QString probe();
// The probe's answer (JSON text); none for anything that is not a complete report.
std::optional<Readiness> readiness(const QVariant& answer);

// Scrolls to the top position y and answers the position the page actually took.
QString scrollTo(int y);
// Starts waiting two animation frames (at most 150 ms); `layoutDone` answers true after.
QString waitForLayout();
QString layoutDone();
// Pins elements as tall as the viewport to their height, so that they keep it while the page
// is taken band by band, and lets sticky elements scroll with the page, so that each shows once;
// at most 5,000 elements.
QString freeze();
// Hides fixed elements, so that a header pinned to the window shows in the first band only;
// answers how many it hid (those hidden already are not counted).
QString hideFixed();
// Makes the page's own dark styles apply: media rules for a dark colour scheme are turned on
// and those for a light one off, and the root asks for dark form controls.
QString preferDark();

} // namespace PageScripts
} // namespace vistrel
