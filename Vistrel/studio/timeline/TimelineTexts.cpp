#include "Vistrel/studio/timeline/TimelineTexts.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/ClockText.h"

#include <QCoreApplication>
#include <QLocale>

namespace vistrel::TimelineTexts {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::TimelineTexts", text);
}

} // namespace

QString timeRangeText(double start, double end) {
    return QCoreApplication::translate("TimelineTexts", "%1 to %2").arg(clockText(start), clockText(end));
}

QString annotationKindTitle(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::text:
        return tr("Text");
    case Annotation::Kind::arrow:
        return tr("Arrow");
    case Annotation::Kind::box:
        return tr("Box");
    case Annotation::Kind::spotlight:
        return tr("Spotlight");
    case Annotation::Kind::prop:
        break;
    }
    return tr("Prop");
}

QString annotationSymbol(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::text:
        return QStringLiteral("textformat");
    case Annotation::Kind::arrow:
        return QStringLiteral("arrow.up.right");
    case Annotation::Kind::spotlight:
        return QStringLiteral("light.max");
    case Annotation::Kind::box:
    case Annotation::Kind::prop:
        break;
    }
    return QStringLiteral("square");
}

QString layoutName(LayoutSegment::Layout layout) {
    return CatalogNames::localizedName(layout);
}

QString scaleText(double scale) {
    return QLocale().toString(scale, 'f', 1) + QStringLiteral("×");
}

QString speedText(double speed) {
    return QLocale().toString(speed, 'g', 3) + QStringLiteral("×");
}

} // namespace vistrel::TimelineTexts
