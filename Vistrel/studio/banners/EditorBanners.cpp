#include "Vistrel/studio/banners/EditorBanners.h"

#include "Vistrel/design/controls/EditorBanner.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/studio/sheets/MovieFileDialog.h"

#include <QVBoxLayout>

namespace vistrel {

namespace {

QString showInFileManager() {
    return QObject::tr("Show in File Manager");
}

} // namespace

EditorBanners::EditorBanners(EditorModel& model, FileReveal& reveal, QWidget* parent)
    : QWidget(parent), model_(model), reveal_(reveal), choose_(chooseRecordingWithDialog),
      blocked_(new EditorBanner(QStringLiteral("lock.fill"), VColor::gold, {showInFileManager()}, this)),
      outsideChange_(new EditorBanner(QStringLiteral("arrow.triangle.2.circlepath"), VColor::gold,
                                       {tr("Load their version"), tr("Keep mine")}, this)),
      saveError_(new EditorBanner(QStringLiteral("exclamationmark.icloud.fill"), VColor::coral,
                                   {tr("Try again"), showInFileManager()}, this)),
      missingMedia_(new EditorBanner(QStringLiteral("film"), VColor::gold, {tr("Locate file…")}, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (EditorBanner* banner : {blocked_, outsideChange_, saveError_, missingMedia_})
        column->addWidget(banner);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    const auto revealPackage = [this] { reveal_.reveal(model_.document().package().url); };
    connect(blocked_, &EditorBanner::buttonClicked, this, revealPackage);
    connect(outsideChange_, &EditorBanner::buttonClicked, this, [this](int index) {
        // "Keep mine" clears the conflict before saving. Their version replaces the edits only
        // once it has been read; a damaged file leaves the conflict, and the edits, in place.
        if (index == 0)
            model_.sync().loadTheirVersion();
        else
            model_.sync().keepMine();
    });
    connect(saveError_, &EditorBanner::buttonClicked, this, [this, revealPackage](int index) {
        if (index == 0)
            model_.sync().save(true);
        else
            revealPackage();
    });
    connect(missingMedia_, &EditorBanner::buttonClicked, this, [this] {
        if (const std::optional<QString> path = choose_(window())) emit recordingChosen(*path);
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &EditorBanners::refresh);
    connect(&model_.sync(), &PackageSync::stateChanged, this, &EditorBanners::refresh);
    connect(&model_.playback(), &EditorPlayback::previewChanged, this, &EditorBanners::refresh);
    refresh();
}

void EditorBanners::setChooseRecording(ChooseRecording choose) {
    choose_ = std::move(choose);
}

std::optional<QString> EditorBanners::chooseRecordingWithDialog(QWidget* parent) {
    return chooseMovieFile(parent, tr("Choose the screen recording for this project"));
}

QString EditorBanners::outsideChangeText() {
    return tr("This project was changed by another app (or the CLI) while you had unsaved edits. Autosave is "
              "paused.");
}

QList<EditorBanner*> EditorBanners::shown() const {
    QList<EditorBanner*> result;
    for (EditorBanner* banner : {blocked_, outsideChange_, saveError_, missingMedia_})
        if (!banner->isHidden()) result.append(banner);
    return result;
}

void EditorBanners::refresh() {
    const std::optional<QString> reason = model_.document().editingBlockedReason();
    blocked_->setVisible(reason.has_value());
    if (reason) blocked_->setText(*reason);

    outsideChange_->setVisible(model_.sync().externalConflict());
    outsideChange_->setText(outsideChangeText());

    const std::optional<QString>& saveError = model_.sync().saveError();
    saveError_->setVisible(saveError.has_value());
    if (saveError)
        saveError_->setText(model_.sync().isDirty() ? *saveError + tr(" Your edits are kept in this window.")
                                               : *saveError);

    const std::optional<QString>& mediaError = model_.playback().mediaError();
    missingMedia_->setVisible(mediaError.has_value());
    if (mediaError) missingMedia_->setText(*mediaError);
}

} // namespace vistrel
