#include "Vistrel/studio/banners/EditorBanners.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/studio/banners/EditorBanner.h"

#include <QFileDialog>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QString showInFileManager() {
    return QObject::tr("Show in File Manager");
}

} // namespace

EditorBanners::EditorBanners(EditorModel& model, FileReveal& reveal, QWidget* parent)
    : QWidget(parent), m_model(model), m_reveal(reveal), m_choose(chooseRecordingWithDialog),
      m_blocked(new EditorBanner(QStringLiteral("lock.fill"), VColor::gold, {showInFileManager()}, this)),
      m_outsideChange(new EditorBanner(QStringLiteral("arrow.triangle.2.circlepath"), VColor::gold,
                                       {tr("Load their version"), tr("Keep mine")}, this)),
      m_saveError(new EditorBanner(QStringLiteral("exclamationmark.icloud.fill"), VColor::coral,
                                   {tr("Try again"), showInFileManager()}, this)),
      m_missingMedia(new EditorBanner(QStringLiteral("film"), VColor::gold, {tr("Locate file…")}, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (EditorBanner* banner : {m_blocked, m_outsideChange, m_saveError, m_missingMedia})
        column->addWidget(banner);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    const auto revealPackage = [this] { m_reveal.reveal(m_model.document().package().url); };
    connect(m_blocked, &EditorBanner::buttonClicked, this, revealPackage);
    connect(m_outsideChange, &EditorBanner::buttonClicked, this, [this](int index) {
        // "Keep mine" clears the conflict before saving. Their version replaces the edits only
        // once it has been read; a damaged file leaves the conflict, and the edits, in place.
        if (index == 0)
            m_model.sync().loadTheirVersion();
        else
            m_model.sync().keepMine();
    });
    connect(m_saveError, &EditorBanner::buttonClicked, this, [this, revealPackage](int index) {
        if (index == 0)
            m_model.sync().save(true);
        else
            revealPackage();
    });
    connect(m_missingMedia, &EditorBanner::buttonClicked, this, [this] {
        if (const std::optional<QString> path = m_choose(window())) emit recordingChosen(*path);
    });
    connect(&m_model.document(), &EditorDocument::projectChanged, this, &EditorBanners::refresh);
    connect(&m_model.sync(), &PackageSync::stateChanged, this, &EditorBanners::refresh);
    connect(&m_model.playback(), &EditorPlayback::previewChanged, this, &EditorBanners::refresh);
    refresh();
}

void EditorBanners::setChooseRecording(ChooseRecording choose) {
    m_choose = std::move(choose);
}

std::optional<QString> EditorBanners::chooseRecordingWithDialog(QWidget* parent) {
    QFileDialog dialog(parent, tr("Choose the screen recording for this project"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setMimeTypeFilters({QStringLiteral("video/mp4"), QStringLiteral("video/quicktime"),
                               QStringLiteral("video/x-matroska"), QStringLiteral("video/webm")});
    dialog.setNameFilters({tr("Movies (*.mov *.mp4 *.m4v *.mkv *.webm)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

QString EditorBanners::outsideChangeText() {
    return tr("This project was changed by another app (or the CLI) while you had unsaved edits. Autosave is "
              "paused.");
}

QList<EditorBanner*> EditorBanners::shown() const {
    QList<EditorBanner*> result;
    for (EditorBanner* banner : {m_blocked, m_outsideChange, m_saveError, m_missingMedia})
        if (!banner->isHidden()) result.append(banner);
    return result;
}

void EditorBanners::refresh() {
    const std::optional<QString> reason = m_model.document().editingBlockedReason();
    m_blocked->setVisible(reason.has_value());
    if (reason) m_blocked->setText(*reason);

    m_outsideChange->setVisible(m_model.sync().externalConflict());
    m_outsideChange->setText(outsideChangeText());

    const std::optional<QString>& saveError = m_model.sync().saveError();
    m_saveError->setVisible(saveError.has_value());
    if (saveError)
        m_saveError->setText(m_model.sync().isDirty() ? *saveError + tr(" Your edits are kept in this window.")
                                               : *saveError);

    const std::optional<QString>& mediaError = m_model.playback().mediaError();
    m_missingMedia->setVisible(mediaError.has_value());
    if (mediaError) m_missingMedia->setText(*mediaError);
}

} // namespace vistrel
