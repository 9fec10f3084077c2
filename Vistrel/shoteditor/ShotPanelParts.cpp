#include "Vistrel/shoteditor/ShotPanelParts.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "VistrelCore/support/LabelledText.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <cmath>

namespace vistrel::ShotPanelParts {

VLabel* label(const QString& text, QWidget* parent) {
    auto* heading = new VLabel(text.toUpper(), {.size = 10, .weight = QFont::DemiBold, .color = VColor::faint}, parent);
    heading->setHeading(true);
    return heading;
}

VLabel* hint(const QString& text, QWidget* parent) { return new VLabel(text, VLabel::hint(), parent); }

VChipGroup* segment(const QList<VChipGroup::Option>& options, const QVariant& selection, const QString& idPrefix,
                    const QString& accessibleName, QWidget* parent, std::function<QString(const QVariant&)> identifier) {
    QMap<QString, QString> titles;
    for (const VChipGroup::Option& option : options) titles[option.value.toString()] = option.title;
    auto* group = new VChipGroup(options, selection, [idPrefix, identifier, titles](const QVariant& value) {
        if (idPrefix.isEmpty()) return QString();
        return idPrefix + u'.' + (identifier ? identifier(value) : titles.value(value.toString()));
    }, parent);
    group->setAccessibleName(accessibleName);
    for (VChip* chip : group->chips()) chip->setAccessibleName(labelledText(accessibleName, chip->text()));
    return group;
}

VSlider* slider(ShotEditorModel& model, const QString& title, double minimum, double maximum, VSlider::Format format,
                const QString& id, QWidget* parent) {
    auto* row = new VSlider(title, minimum, minimum, maximum, std::move(format), parent);
    row->slider()->setObjectName(id);
    QObject::connect(row->slider(), &QSlider::sliderPressed, row, [&model] { model.setContinuousEdit(true); });
    QObject::connect(row->slider(), &QSlider::sliderReleased, row, [&model] { model.setContinuousEdit(false); });
    return row;
}

QWidget* fieldCard(QWidget* field, QWidget* parent) {
    auto* card = new PanelSurface({.fill = VColor::card, .outline = VColor::line, .radius = 12}, parent);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(10, 8, 10, 8);
    field->setParent(card);
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setFrame(false);
    if (auto* frame = qobject_cast<QFrame*>(field)) frame->setFrameShape(QFrame::NoFrame);
    ThemePainting::transparentField(field, ThemeContext::of(parent).palette);
    // A theme change reaches the card; the field's colours follow it.
    if (ThemeContext* context = ThemeContext::find(parent))
        QObject::connect(context, &ThemeContext::themeChanged, field,
                         [field, card] { ThemePainting::transparentField(field, ThemeContext::of(card).palette); });
    layout->addWidget(field);
    return card;
}

std::vector<ShotMatchCard::Choice> recordingChoices(const ShotEditorModel& model,
                                                    std::function<void(const ShotEditorModel::Recording&)> chosen) {
    constexpr std::size_t kMenuRecordings = 20;
    const std::vector<ShotEditorModel::Recording>& recordings = model.projects();
    std::vector<ShotMatchCard::Choice> choices;
    if (recordings.size() < 2) return choices;
    for (std::size_t i = 0; i < std::min(recordings.size(), kMenuRecordings); ++i)
        choices.push_back({recordings[i].project.name, recordings[i].package.url,
                           [chosen, recording = recordings[i]] { chosen(recording); }});
    return choices;
}

QString whole(double value) { return QString::number(std::isfinite(value) ? std::lround(value) : 0); }

} // namespace vistrel::ShotPanelParts
