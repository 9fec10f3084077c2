#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/GuidePanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/GuideJob.h"
#include "Vistrel/studio/state/StudioState.h"
#include "VistrelCore/support/LabelledText.h"

#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr std::size_t summarisedSteps = 3;

} // namespace

GuidePanel::GuidePanel(EditorModel& model, StudioState& studio, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.guide"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Guide"), QStringLiteral("list.number"), nullptr, this));

    auto* content = new QWidget;
    auto* controls = PanelParts::column(content, 10);
    summary_ = PanelParts::hint({}, content);
    controls->addWidget(summary_);
    open_ = new VButton(tr("Open guide"), VButton::panel(VButton::Kind::prominent, VButton::Width::full), content);
    open_->setObjectName(QStringLiteral("studio.guide.open"));
    controls->addWidget(open_);
    VButton::Options polish = VButton::panel();
    polish.symbol = QStringLiteral("sparkles");
    polish_ = new VButton(tr("Polish the wording"), polish, content);
    polish_->setObjectName(QStringLiteral("studio.guide.polish"));
    polish_->setAccessibleName(tr("Polish the wording"));
    controls->addWidget(polish_, 0, Qt::AlignLeft);
    column->addWidget(PanelParts::card(std::nullopt, content, this));

    connect(open_, &QAbstractButton::clicked, this, [&studio] { studio.setSheet(StudioSheet::guide); });
    connect(polish_, &QAbstractButton::clicked, this,
            [this] { GuideJob::start(model_, GuideJob::Wording::polished); });
    connect(&model_.jobs(), &JobManager::busyChanged, this, &GuidePanel::refresh);
    followEditor(this, model_, [this] { refresh(); });
}

QString GuidePanel::summary(const std::optional<Guide>& guide, int clicks) {
    if (!guide || guide->steps.empty())
        return tr("A step-by-step article with screenshots from your clicks, ready for Notion or your help centre.") +
               QStringLiteral(" (") + tr("%n clicks", nullptr, clicks) + u')';
    const std::vector<GuideStep>& steps = guide->steps;
    QStringList titles;
    for (std::size_t i = 0; i < steps.size() && i < summarisedSteps; ++i)
        // The hint is plain text: the bold marks of a title would show as asterisks.
        titles.append(QStringLiteral("“") + QString(steps[i].title).remove(QStringLiteral("**")) + QStringLiteral("”"));
    return labelledText(tr("%n steps", nullptr, static_cast<int>(steps.size())),
                        titles.join(QStringLiteral(", ")) +
                            (steps.size() > summarisedSteps ? QStringLiteral("…") : QStringLiteral(".")));
}

void GuidePanel::refresh() {
    const Project& project = model_.document().project();
    summary_->setText(summary(project.guide, static_cast<int>(model_.document().log().clicks.size())));
    polish_->setEnabled(!model_.jobs().busy().has_value());
}

} // namespace vistrel
