#include "Vistrel/studio/props/PropEdits.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayEditing.h"

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/support/EnumCases.h"

#include <QCoreApplication>

#include <functional>

namespace vistrel::PropEdits {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::PropEdits", text); }

void change(EditorModel& model, const QString& name, Steps steps, const QUuid& id,
            const std::function<void(Annotation&)>& edit) {
    model.document().edit(name, steps == Steps::joined ? EditorDocument::coalescing : EditorDocument::noFlags,
                          [&](Project& project) { OverlayEditing::updateAnnotation(project, id, edit); });
}

void changeStyle(EditorModel& model, const QString& name, Steps steps, const QUuid& id,
                 const std::function<void(PropStyle&)>& edit) {
    change(model, name, steps, id, [&edit](Annotation& annotation) {
        if (annotation.prop) edit(*annotation.prop);
    });
}

} // namespace

PropStyle shownStyle(const Annotation& annotation) {
    return annotation.prop ? *annotation.prop : PropStyle(QStringLiteral("box"));
}

QString title(PropEnter enter) {
    switch (enter) {
    case PropEnter::pop: return tr("Pop");
    case PropEnter::fade: return tr("Fade");
    case PropEnter::slide: return tr("Slide");
    case PropEnter::draw: return tr("Draw on");
    case PropEnter::type: return tr("Type out");
    }
    return {};
}

QString title(PropEmphasis emphasis) {
    switch (emphasis) {
    case PropEmphasis::none: return tr("Still");
    case PropEmphasis::pulse: return tr("Pulse");
    case PropEmphasis::wiggle: return tr("Wiggle");
    case PropEmphasis::bounce: return tr("Bounce");
    case PropEmphasis::glow: return tr("Glow");
    }
    return {};
}

QString title(PropExit exit) {
    return exit == PropExit::fade ? tr("Fade out") : tr("Shrink");
}

std::vector<PropEnter> entrances(const PropKind* kind) {
    std::vector<PropEnter> offered;
    for (const PropEnter enter : enumCases<PropEnter>())
        if (!kind || kind->supportsEnter(enter)) offered.push_back(enter);
    return offered;
}

std::vector<PropEmphasis> emphases() {
    constexpr auto all = enumCases<PropEmphasis>();
    return {all.begin(), all.end()};
}

std::vector<PropExit> exits() {
    constexpr auto all = enumCases<PropExit>();
    return {all.begin(), all.end()};
}

QString textHelp(const PropKind& kind) {
    static const QStringList starred{QStringLiteral("title"), QStringLiteral("subbar"), QStringLiteral("hiword")};
    return starred.contains(kind.id) ? tr("Put *stars* round the words to highlight") : tr("The prop's text");
}

void setText(EditorModel& model, const QUuid& id, const QString& text) {
    change(model, tr("Prop text"), Steps::joined, id, [&text](Annotation& a) { a.text = text; });
}

void setEnter(EditorModel& model, const QUuid& id, PropEnter enter) {
    changeStyle(model, tr("Prop entrance"), Steps::separate, id, [enter](PropStyle& s) { s.enter = enter; });
}

void setEmphasis(EditorModel& model, const QUuid& id, PropEmphasis emphasis) {
    changeStyle(model, tr("Prop emphasis"), Steps::separate, id, [emphasis](PropStyle& s) { s.emphasis = emphasis; });
}

void setExit(EditorModel& model, const QUuid& id, PropExit exit) {
    changeStyle(model, tr("Prop exit"), Steps::separate, id, [exit](PropStyle& s) { s.exit = exit; });
}

void setColor(EditorModel& model, const QUuid& id, const RGBAColor& color, Steps steps) {
    change(model, tr("Prop colour"), steps, id, [&color](Annotation& a) { a.color = color; });
}

void setRotation(EditorModel& model, const QUuid& id, double degrees) {
    const double rotation = PropStyle::normalizedRotation(degrees);
    changeStyle(model, tr("Turn prop"), Steps::joined, id, [rotation](PropStyle& s) { s.rotation = rotation; });
}

void setRect(EditorModel& model, const QUuid& id, const NRect& rect) {
    change(model, tr("Move prop"), Steps::joined, id, [&rect](Annotation& a) {
        a.rect = rect;
        if (a.prop) a.prop->click.reset();
    });
}

} // namespace vistrel::PropEdits
