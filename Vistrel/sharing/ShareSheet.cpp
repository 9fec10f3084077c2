#include "Vistrel/sharing/ShareSheet.h"

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/sharing/CloudSignInView.h"
#include "Vistrel/sharing/ShareLinkOptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QWidget* row(QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return widget;
}

QWidget* labelWithSymbol(const QString& symbol, VLabel* label, QWidget* parent) {
    QWidget* line = row(parent);
    auto* symbolView = new SymbolView(symbol, 16, label->color(), line);
    line->layout()->addWidget(symbolView);
    label->setParent(line);
    static_cast<QHBoxLayout*>(line->layout())->addWidget(label, 1);
    return line;
}

bool browsable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

} // namespace

const std::vector<std::pair<QString, double>>& ShareSheet::expiryOptions() {
    static const std::vector<std::pair<QString, double>> options = {
        {tr("1 hour"), 3600}, {tr("1 day"), 86400}, {tr("7 days"), 604800}};
    return options;
}

ShareSheet::ShareSheet(EditorModel& model, ShareRun::Environment environment, Hooks hooks, QWidget* parent)
    : QDialog(parent), model_(model), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("share.sheet"));
    setWindowTitle(tr("Share a link"));
    setFixedWidth(540);
    if (!hooks_.openLink)
        hooks_.openLink = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    run_ = new ShareRun(model, std::move(environment), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);

    auto* title = new VLabel(tr("Share a link"), {.size = 20, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    QWidget* header = labelWithSymbol(QStringLiteral("square.and.arrow.up"), title, this);
    const QList<VChipGroup::Option> destinations = {
        {QVariant::fromValue(int(ShareRun::Destination::vistrel)), ShareRun::title(ShareRun::Destination::vistrel)},
        {QVariant::fromValue(int(ShareRun::Destination::bucket)), ShareRun::title(ShareRun::Destination::bucket)}};
    destination_ = new VChipGroup(destinations, int(run_->destination()),
                                  [](const QVariant& value) {
                                      return value.toInt() == int(ShareRun::Destination::vistrel)
                                                 ? QStringLiteral("share.destination.vistrel")
                                                 : QStringLiteral("share.destination.bucket");
                                  },
                                  header);
    destination_->setObjectName(QStringLiteral("share.destination"));
    destination_->setAccessibleName(tr("Share to"));
    destination_->setFixedWidth(230);
    connect(destination_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { run_->setDestination(ShareRun::Destination(value.toInt())); });
    header->layout()->addWidget(destination_);
    column->addWidget(header);

    versionNote_ = new VLabel(QString(), {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(labelWithSymbol(QStringLiteral("rectangle.on.rectangle"), versionNote_, this));

    column->addWidget(makeCloudSection());

    storage_ = new QWidget(this);
    auto* storageColumn = new QVBoxLayout(storage_);
    storageColumn->setContentsMargins(0, 0, 0, 0);
    storageColumn->setSpacing(14);
    column->addWidget(storage_);

    // Storage not set up: what it is and where to set it up.
    setUp_ = new QWidget(storage_);
    auto* setUpColumn = new QVBoxLayout(setUp_);
    setUpColumn->setContentsMargins(0, 0, 0, 0);
    setUpColumn->setSpacing(10);
    setUpColumn->addWidget(new VLabel(tr("Vistrel can upload to your own S3-compatible storage (AWS S3, Cloudflare R2, "
                                         "Backblaze B2…). Add your bucket in Settings › Storage."),
                                      {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, setUp_));
    openSettings_ = new VButton(tr("Open Settings"), VButton::Kind::ghost, setUp_);
    openSettings_->setObjectName(QStringLiteral("share.openSettings"));
    connect(openSettings_, &QAbstractButton::clicked, this, [this] {
        if (hooks_.openStorageSettings) hooks_.openStorageSettings();
    });
    auto* settingsRow = row(setUp_);
    settingsRow->layout()->addWidget(openSettings_);
    static_cast<QHBoxLayout*>(settingsRow->layout())->addStretch(1);
    setUpColumn->addWidget(settingsRow);
    storageColumn->addWidget(setUp_);

    // Storage set up: the target, the link it makes and the consent.
    configured_ = new QWidget(storage_);
    auto* configuredColumn = new QVBoxLayout(configured_);
    configuredColumn->setContentsMargins(0, 0, 0, 0);
    configuredColumn->setSpacing(10);
    target_ = new VLabel(QString(), {.size = 13, .overflow = VLabel::Overflow::wrap}, configured_);
    target_->setObjectName(QStringLiteral("share.target"));
    configuredColumn->addWidget(target_);
    publicLabel_ = new VLabel(QString(), {.size = 13, .overflow = VLabel::Overflow::wrap}, configured_);
    publicRow_ = labelWithSymbol(QStringLiteral("globe"), publicLabel_, configured_);
    configuredColumn->addWidget(publicRow_);
    expiryRow_ = row(configured_);
    expiryRow_->layout()->addWidget(new VLabel(tr("Link expires after"), {.size = 13}, expiryRow_));
    expiry_ = new QComboBox(expiryRow_);
    expiry_->setObjectName(QStringLiteral("share.expiry"));
    expiry_->setAccessibleName(tr("Link expires after"));
    for (const auto& [text, seconds] : expiryOptions())
        expiry_->addItem(text, seconds);
    expiry_->setCurrentIndex(int(expiryOptions().size()) - 1);
    connect(expiry_, &QComboBox::currentIndexChanged, this,
            [this](int index) { run_->setExpirySeconds(expiry_->itemData(index).toDouble()); });
    expiryRow_->layout()->addWidget(expiry_);
    static_cast<QHBoxLayout*>(expiryRow_->layout())->addStretch(1);
    configuredColumn->addWidget(expiryRow_);
    consent_ = new QCheckBox(tr("I understand this video will be uploaded to my storage"), configured_);
    consent_->setObjectName(QStringLiteral("share.consent"));
    connect(consent_, &QCheckBox::toggled, run_, &ShareRun::setConsented);
    configuredColumn->addWidget(consent_);
    storageColumn->addWidget(configured_);

    // The phase.
    progressBox_ = new QWidget(this);
    auto* progressColumn = new QVBoxLayout(progressBox_);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    progressColumn->setSpacing(6);
    progressTitle_ = new VLabel(QString(), {.size = 13}, progressBox_);
    progressColumn->addWidget(progressTitle_);
    progressBar_ = new ExportProgressBar(0, progressBox_);
    progressColumn->addWidget(progressBar_);
    column->addWidget(progressBox_);

    doneBox_ = new QWidget(this);
    auto* doneColumn = new QVBoxLayout(doneBox_);
    doneColumn->setContentsMargins(0, 0, 0, 0);
    doneColumn->setSpacing(6);
    QWidget* linkRow = row(doneBox_);
    linkField_ = new QLineEdit(linkRow);
    linkField_->setObjectName(QStringLiteral("share.link"));
    linkField_->setAccessibleName(tr("Share link"));
    linkField_->setReadOnly(true);
    static_cast<QHBoxLayout*>(linkRow->layout())->addWidget(linkField_, 1);
    auto* copy = new VButton(tr("Copy"), VButton::Kind::ghost, linkRow);
    copy->setAccessibleName(tr("Copy link"));
    connect(copy, &QAbstractButton::clicked, run_, &ShareRun::copyLink);
    linkRow->layout()->addWidget(copy);
    auto* open = new VButton(tr("Open"), VButton::Kind::ghost, linkRow);
    open->setAccessibleName(tr("Open link in your browser"));
    connect(open, &QAbstractButton::clicked, this, [this] {
        if (browsable(run_->link())) hooks_.openLink(run_->link());
    });
    linkRow->layout()->addWidget(open);
    doneColumn->addWidget(linkRow);
    doneColumn->addWidget(new VLabel(tr("Link copied."), {.size = 12, .color = VColor::muted}, doneBox_));
    column->addWidget(doneBox_);

    failedLabel_ = new VLabel(QString(), {.size = 13, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    failedLabel_->setObjectName(QStringLiteral("share.failure"));
    failedBox_ = labelWithSymbol(QStringLiteral("exclamationmark.triangle.fill"), failedLabel_, this);
    failedBox_->setAccessibleName(tr("Error"));
    column->addWidget(failedBox_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    cancel_ = new VButton(tr("Cancel upload"), VButton::Kind::ghost, this);
    cancel_->setObjectName(QStringLiteral("share.cancelUpload"));
    connect(cancel_, &QAbstractButton::clicked, run_, &ShareRun::cancel);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* close = new VButton(tr("Close"), VButton::Kind::ghost, this);
    close->setObjectName(QStringLiteral("share.close"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    primary_ = new VButton(tr("Upload"), VButton::Kind::primary, this);
    primary_->setObjectName(QStringLiteral("share.primary"));
    connect(primary_, &QAbstractButton::clicked, run_, &ShareRun::start);
    buttons->addWidget(primary_);
    column->addLayout(buttons);
    new ReturnKeyButton(this, primary_);

    connect(run_, &ShareRun::changed, this, &ShareSheet::refresh);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ShareSheet::refresh);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

QWidget* ShareSheet::makeCloudSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("share.cloud"));
    auto* sectionColumn = new QVBoxLayout(section);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    sectionColumn->setSpacing(14);

    // Signed out: what a Vistrel link gives, and the sign-in (made afresh on each sign-out).
    cloudSignedOut_ = new QWidget(section);
    auto* signedOutColumn = new QVBoxLayout(cloudSignedOut_);
    signedOutColumn->setContentsMargins(0, 0, 0, 0);
    signedOutColumn->setSpacing(10);
    signedOutColumn->addWidget(new VLabel(tr("Get a link with a viewer page, comments, passwords and team-only access."),
                                          {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
                                          cloudSignedOut_));
    sectionColumn->addWidget(cloudSignedOut_);

    // Signed in: the link's options, who is signed in, and the consent.
    cloudSignedIn_ = new QWidget(section);
    auto* signedInColumn = new QVBoxLayout(cloudSignedIn_);
    signedInColumn->setContentsMargins(0, 0, 0, 0);
    signedInColumn->setSpacing(10);
    linkOptions_ = new ShareLinkOptionsForm(*run_, cloudSignedIn_);
    signedInColumn->addWidget(linkOptions_);
    account_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, cloudSignedIn_);
    account_->setObjectName(QStringLiteral("share.account"));
    signedInColumn->addWidget(account_);
    cloudConsent_ = new QCheckBox(tr("I understand this video will be uploaded to Vistrel's servers"), cloudSignedIn_);
    cloudConsent_->setObjectName(QStringLiteral("share.cloudConsent"));
    connect(cloudConsent_, &QCheckBox::toggled, run_, &ShareRun::setConsented);
    signedInColumn->addWidget(cloudConsent_);
    sectionColumn->addWidget(cloudSignedIn_);
    return section;
}

QCheckBox* ShareSheet::consentToggle() const {
    return run_->destination() == ShareRun::Destination::vistrel ? cloudConsent_ : consent_;
}

ShareSheet::~ShareSheet() {
    run_->close();
}

void ShareSheet::showEvent(QShowEvent* event) {
    run_->appear();
    run_->recheckStorage();
    QDialog::showEvent(event);
}

// Coming back from the settings window, the storage may be set up now.
void ShareSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) run_->recheckStorage();
    QDialog::changeEvent(event);
}

void ShareSheet::done(int result) {
    run_->close();
    QDialog::done(result);
}

void ShareSheet::refresh() {
    const Project& project = model_.document().project();
    const std::vector<OutputVersion> versions = project.versions();
    versionNote_->parentWidget()->setVisible(versions.size() >= 2);
    versionNote_->setText(tr("Shares the %1 version. Pick another version tab to share that one.")
                              .arg(project.currentVersion().displayName()));

    const bool ready = run_->isReady();
    const bool busy = run_->isBusy();
    const bool toCloud = run_->destination() == ShareRun::Destination::vistrel;
    destination_->setSelection(int(run_->destination()));
    destination_->setEnabled(!busy);

    const std::optional<cloud::Me>& me = run_->cloud().me();
    cloudSignedOut_->parentWidget()->setVisible(toCloud);
    cloudSignedOut_->setVisible(!me);
    cloudSignedIn_->setVisible(me.has_value());
    if (!me && !signIn_) {
        signIn_ = new CloudSignInView(run_->cloud(), cloudSignedOut_);
        cloudSignedOut_->layout()->addWidget(signIn_);
    } else if (me && signIn_) {
        signIn_->deleteLater(); // the next sign-out starts from an empty form
        signIn_ = nullptr;
    }
    if (me) {
        linkOptions_->refresh();
        linkOptions_->setEnabled(!busy);
        account_->setText(tr("Signed in as %1").arg(me->email));
    }
    {
        const QSignalBlocker blocker(cloudConsent_);
        cloudConsent_->setChecked(toCloud && run_->consented());
        cloudConsent_->setEnabled(!busy);
    }

    const bool storageReady = run_->isStorageReady();
    storage_->setVisible(!toCloud);
    setUp_->setVisible(!storageReady);
    openSettings_->setVisible(bool(hooks_.openStorageSettings));
    configured_->setVisible(storageReady);
    if (storageReady && !toCloud) {
        const ShareSettings settings = run_->settings();
        target_->setText(tr("The video is rendered at 1080p and uploaded to “%1”. Nothing is uploaded until you "
                            "click Upload.")
                             .arg(settings.bucket));
        const bool hasPublic = !settings.publicBaseURL.isEmpty();
        publicRow_->setVisible(hasPublic);
        publicLabel_->setText(tr("Public link with a viewer page at %1").arg(settings.publicBaseURL));
        expiryRow_->setVisible(!hasPublic);
    }
    const QSignalBlocker blocker(consent_);
    consent_->setChecked(!toCloud && run_->consented());
    consent_->setEnabled(!busy);

    const ShareRun::Phase phase = run_->phase();
    progressBox_->setVisible(busy);
    progressTitle_->setText(phase == ShareRun::Phase::rendering ? tr("Rendering…") : tr("Uploading…"));
    progressBar_->setAccessibleName(progressTitle_->text());
    progressBar_->setValue(run_->progress());
    doneBox_->setVisible(phase == ShareRun::Phase::done);
    linkField_->setText(run_->link().toString(QUrl::FullyEncoded));
    linkField_->setCursorPosition(0); // the link's start says where it goes
    failedBox_->setVisible(phase == ShareRun::Phase::failed);
    failedLabel_->setText(run_->message());

    cancel_->setVisible(busy);
    primary_->setVisible(ready);
    primary_->setText(run_->primaryTitle());
    primary_->setEnabled(run_->canStart());
    // 540 wide; the height follows what is shown.
    if (isVisible()) resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
}

} // namespace vistrel
