#include "Vistrel/sharing/ShareLinkOptionsForm.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/sharing/ShareRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vistrel {

namespace {

VLabel* rowLabel(const QString& text, QWidget* parent) {
    return new VLabel(text, {.size = 13}, parent);
}

} // namespace

const std::vector<std::pair<QString, int>>& ShareLinkOptionsForm::expiryOptions() {
    static const std::vector<std::pair<QString, int>> options = {
        {tr("Never"), 0}, {tr("1 day"), 1}, {tr("7 days"), 7}, {tr("30 days"), 30}};
    return options;
}

ShareLinkOptionsForm::ShareLinkOptionsForm(ShareRun& run, QWidget* parent) : QWidget(parent), run_(run) {
    setObjectName(QStringLiteral("share.linkOptions"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("share.title"));
    title_->setAccessibleName(tr("Title"));
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { edit([&](ShareRun::LinkOptions& o) { o.title = text; }); });
    form->addRow(rowLabel(tr("Title"), this), title_);

    workspace_ = new QComboBox(this);
    workspace_->setObjectName(QStringLiteral("share.workspace"));
    workspace_->setAccessibleName(tr("Workspace"));
    connect(workspace_, &QComboBox::activated, this, [this](int index) {
        const QString id = workspace_->itemData(index).toString();
        edit([&](ShareRun::LinkOptions& o) { o.workspaceID = id.isEmpty() ? std::nullopt : std::optional(id); });
    });
    form->addRow(rowLabel(tr("Workspace"), this), workspace_);

    audience_ = new QComboBox(this);
    audience_->setObjectName(QStringLiteral("share.audience"));
    audience_->setAccessibleName(tr("Who can watch"));
    audience_->addItem(tr("Anyone with the link"), false);
    audience_->addItem(tr("Only workspace members"), true);
    connect(audience_, &QComboBox::activated, this, [this](int index) {
        const bool teamOnly = audience_->itemData(index).toBool();
        edit([&](ShareRun::LinkOptions& o) { o.teamOnly = teamOnly; });
    });
    form->addRow(rowLabel(tr("Who can watch"), this), audience_);

    usePassword_ = new QCheckBox(tr("Require a password"), this);
    usePassword_->setObjectName(QStringLiteral("share.usePassword"));
    connect(usePassword_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](ShareRun::LinkOptions& o) { o.usePassword = on; }); });
    form->addRow(QString(), usePassword_);

    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("share.password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("Password (4+ characters)"));
    password_->setAccessibleName(tr("Password (4+ characters)"));
    connect(password_, &QLineEdit::textEdited, this,
            [this](const QString& text) { edit([&](ShareRun::LinkOptions& o) { o.password = text; }); });
    form->addRow(QString(), password_);
    passwordRow_ = password_;

    expiry_ = new QComboBox(this);
    expiry_->setObjectName(QStringLiteral("share.linkExpiry"));
    expiry_->setAccessibleName(tr("Link expires"));
    for (const auto& [text, days] : expiryOptions())
        expiry_->addItem(text, days);
    connect(expiry_, &QComboBox::activated, this, [this](int index) {
        const int days = expiry_->itemData(index).toInt();
        edit([&](ShareRun::LinkOptions& o) { o.expiryDays = days; });
    });
    form->addRow(rowLabel(tr("Link expires"), this), expiry_);

    comments_ = new QCheckBox(tr("Allow comments"), this);
    comments_->setObjectName(QStringLiteral("share.allowComments"));
    connect(comments_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](ShareRun::LinkOptions& o) { o.allowComments = on; }); });
    form->addRow(QString(), comments_);

    downloads_ = new QCheckBox(tr("Allow downloads"), this);
    downloads_->setObjectName(QStringLiteral("share.allowDownload"));
    connect(downloads_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](ShareRun::LinkOptions& o) { o.allowDownload = on; }); });
    form->addRow(QString(), downloads_);

    captions_ = new QCheckBox(tr("Include captions (viewers can turn them on)"), this);
    captions_->setObjectName(QStringLiteral("share.includeCaptions"));
    connect(captions_, &QCheckBox::toggled, this,
            [this](bool on) { edit([&](ShareRun::LinkOptions& o) { o.includeCaptions = on; }); });
    form->addRow(QString(), captions_);

    refresh();
}

template <typename Change>
void ShareLinkOptionsForm::edit(Change change) {
    ShareRun::LinkOptions options = run_.linkOptions();
    change(options);
    run_.setLinkOptions(std::move(options));
}

void ShareLinkOptionsForm::refresh() {
    const ShareRun::LinkOptions& options = run_.linkOptions();
    const QSignalBlocker blockers[] = {QSignalBlocker(usePassword_), QSignalBlocker(comments_),
                                       QSignalBlocker(downloads_), QSignalBlocker(captions_)};
    if (title_->text() != options.title) title_->setText(options.title);

    // Personal first, then the account's workspaces in its order; names as plain text.
    workspace_->clear();
    workspace_->addItem(tr("Personal"), QString());
    if (const auto& me = run_.cloud().me())
        for (const cloud::Workspace& workspace : me->workspaces)
            workspace_->addItem(workspace.name, workspace.id);
    const int chosen = options.workspaceID ? workspace_->findData(*options.workspaceID) : 0;
    workspace_->setCurrentIndex(std::max(chosen, 0));

    audience_->setCurrentIndex(options.teamOnly ? 1 : 0);
    audience_->setEnabled(options.workspaceID.has_value());
    usePassword_->setChecked(options.usePassword);
    auto* form = static_cast<QFormLayout*>(layout());
    form->setRowVisible(passwordRow_, options.usePassword);
    if (password_->text() != options.password) password_->setText(options.password);
    for (int i = 0; i < expiry_->count(); ++i)
        if (expiry_->itemData(i).toInt() == options.expiryDays) expiry_->setCurrentIndex(i);
    comments_->setChecked(options.allowComments);
    downloads_->setChecked(options.allowDownload);
    const Project& project = run_.model().document().project();
    form->setRowVisible(captions_, project.transcript.has_value());
    captions_->setChecked(options.includeCaptions);
    captions_->setEnabled(!project.captions.burnIn);
}

} // namespace vistrel
