#include "Vistrel/studio/tools/AudioTracksStatus.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrel {
namespace {

constexpr double kTextSize = 12.5;

} // namespace

AudioTracksStatus::AudioTracksStatus(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.audio.tracks"));
    auto* column = PanelParts::column(this, 4);
    microphone_ = addRow(tr("Microphone"));
    systemAudio_ = addRow(tr("System audio"));
    logLink_ = new VLinkButton(tr("Why is there no microphone track?"), this);
    logLink_->setObjectName(QStringLiteral("studio.audio.recordingLog"));
    column->addWidget(logLink_, 0, Qt::AlignLeft);
    connect(logLink_, &QAbstractButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(model_.document().package().fileURL(recordingLogName)));
    });

    connect(&check_, &QFutureWatcher<bool>::finished, this, [this] {
        hasSystemAudio_ = check_.result();
        show(systemAudio_, hasSystemAudio_);
    });
    const QString screen = model_.document().package().fileURL(model_.document().project().media.screen);
    check_.setFuture(QtConcurrent::run(&model_.environment().threadPool(), [screen] { return holdsAudio(screen); }));
    followEditor(this, model_, [this] { refresh(); });
}

bool AudioTracksStatus::holdsAudio(const QString& path) {
    try {
        return !MediaInfo::probe(path).tracksOf(MediaKind::audio).empty();
    } catch (const MediaError&) {
        return false;
    }
}

AudioTracksStatus::Row AudioTracksStatus::addRow(const QString& title) {
    auto* row = new QWidget(this);
    row->setAccessibleName(title);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    Row parts;
    parts.symbol = new SymbolView(QStringLiteral("circle.dotted"), 13, VColor::muted, row);
    line->addWidget(parts.symbol, 0, Qt::AlignVCenter);
    const VLabel::Options titleLook{.size = kTextSize};
    line->addWidget(new VLabel(title, titleLook, row), 0, Qt::AlignVCenter);
    line->addStretch(1);
    const VLabel::Options statusLook{.size = kTextSize, .color = VColor::muted};
    parts.status = new VLabel(QString(), statusLook, row);
    line->addWidget(parts.status, 0, Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(layout())->addWidget(row);
    show(parts, std::nullopt);
    return parts;
}

void AudioTracksStatus::show(const Row& row, const std::optional<bool>& status) {
    if (!status) {
        row.symbol->setName(QStringLiteral("circle.dotted"));
        row.symbol->setColor(VColor::muted);
        row.status->setText(QStringLiteral("\u2026"));
    } else if (*status) {
        row.symbol->setName(QStringLiteral("checkmark.circle.fill"));
        row.symbol->setColor(VColor::green);
        row.status->setText(tr("Recorded"));
    } else {
        row.symbol->setName(QStringLiteral("xmark.circle"));
        row.symbol->setColor(VColor::muted);
        row.status->setText(tr("Not recorded"));
    }
    row.status->parentWidget()->setAccessibleDescription(row.status->text());
}

QString AudioTracksStatus::microphoneStatus() const { return microphone_.status->text(); }

QString AudioTracksStatus::systemAudioStatus() const { return systemAudio_.status->text(); }

void AudioTracksStatus::refresh() {
    const bool microphone = model_.document().project().media.microphone.has_value();
    show(microphone_, microphone);
    logLink_->setVisible(!microphone &&
                         QFileInfo::exists(model_.document().package().fileURL(recordingLogName)));
}

} // namespace vistrel
