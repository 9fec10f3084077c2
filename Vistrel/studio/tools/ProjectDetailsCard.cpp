#include "Vistrel/studio/tools/ProjectDetailsCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/support/DateTimeText.h"

#include <QGridLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace vistrel {
namespace {

VLabel::Options detailText() {
    return {.size = 12, .color = VColor::muted};
}

} // namespace

ProjectDetailsCard::ProjectDetailsCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 10);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    const auto addRow = [this, grid](const QString& title) {
        const int row = grid->rowCount();
        grid->addWidget(new VLabel(title, detailText(), this), row, 0);
        auto* value = new VLabel({}, detailText(), this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 1);
        return value;
    };
    recorded_ = addRow(tr("Recorded"));
    source_ = addRow(tr("Source"));
    clicks_ = addRow(tr("Clicks logged"));
    size_ = addRow(tr("Size on disk"));
    column->addLayout(grid);
    reveal_ = new VButton(tr("Show in File Manager"), VButton::panel(), this);
    reveal_->setObjectName(QStringLiteral("studio.project.reveal"));
    reveal_->setVisible(model_.environment().reveal != nullptr);
    column->addWidget(reveal_, 0, Qt::AlignLeft);

    connect(reveal_, &QAbstractButton::clicked, this, [this] {
        if (const std::shared_ptr<FileReveal>& reveal = model_.environment().reveal)
            reveal->reveal(model_.document().package().url);
    });
    connect(&sizing_, &QFutureWatcher<qint64>::finished, this, [this] {
        size_->setText(QLocale().formattedDataSize(std::max<qint64>(0, sizing_.result()), 1, QLocale::DataSizeSIFormat));
        if (std::exchange(measureAgain_, false)) measure();
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, [this] {
        refresh();
        measure();
    });
    refresh();
    measure();
}

// The walk holds its own copy of the package, so it may end after the card.
void ProjectDetailsCard::measure() {
    if (sizing_.isRunning()) {
        measureAgain_ = true;
        return;
    }
    const ProjectPackage package = model_.document().package();
    sizing_.setFuture(QtConcurrent::run(&model_.environment().threadPool(), [package] { return package.diskSize(); }));
}

void ProjectDetailsCard::refresh() {
    const Project& project = model_.document().project();
    const QLocale locale;
    const QDateTime created = project.createdAt.toLocalTime();
    recorded_->setText(locale.toString(created.date(), QLocale::ShortFormat) + u' ' + dateTimeText(created, QStringLiteral("jmm"), locale));
    source_->setText(tr("%1×%2 @ %3 fps")
                         .arg(project.capture.pixelWidth)
                         .arg(project.capture.pixelHeight)
                         .arg(project.capture.frameRate));
    clicks_->setText(QString::number(model_.document().log().clicks.size()));
}

} // namespace vistrel
