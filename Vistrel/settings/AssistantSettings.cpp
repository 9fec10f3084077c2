#include "Vistrel/settings/AssistantSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

namespace vistrel {
namespace {

using SettingsRows::labelFont;

bool askRemote(QWidget* parent, const QString& host) {
    QMessageBox box(QMessageBox::Warning, AssistantSettings::tr("Send Nilo's requests to %1?").arg(host), {},
                    QMessageBox::NoButton, parent);
    box.setInformativeText(AssistantSettings::tr(
        "%1 is not this computer. Your requests and a short description of each project (its length, "
        "versions and clicked buttons) will be sent there. Personal data and secrets are masked first.")
                               .arg(host));
    QPushButton* send = box.addButton(AssistantSettings::tr("Send to %1").arg(host), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == send;
}

} // namespace

AssistantSettings::AssistantSettings(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.assistant"));
    if (!services_.confirmRemote) services_.confirmRemote = askRemote;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(14);
    column->addWidget(new VSectionHeader(tr("Language model"), {}, {}, nullptr, this));
    column->addWidget(new VLabel(tr("When Nilo's built-in rules don't understand a request, Nilo can ask a language "
                                    "model server you run on this computer, one that answers the OpenAI-style chat "
                                    "API. Without one, the built-in rules plan."),
                                 VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, this));

    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(new VLabel(tr("Server address"), labelFont(13), VColor::text, this), 1);
    address_ = new QLineEdit(storedAddress(), this);
    address_->setObjectName(QStringLiteral("settings.assistant.address"));
    address_->setAccessibleName(tr("Server address"));
    address_->setPlaceholderText(ModelServerAddress::defaultAddress());
    address_->setMinimumWidth(280);
    connect(address_, &QLineEdit::editingFinished, this, [this] {
        if (address_->text().trimmed() != storedAddress()) commitAddress();
    });
    addressRow->addWidget(address_);
    VButton* check = SettingsRows::smallButton(tr("Check"), QStringLiteral("settings.assistant.check"), this);
    check->setAccessibleName(tr("Check the server and list its models"));
    connect(check, &QAbstractButton::clicked, this, &AssistantSettings::commitAddress);
    addressRow->addWidget(check);
    column->addLayout(addressRow);

    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(new VLabel(tr("Model"), labelFont(13), VColor::text, this), 1);
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("settings.assistant.model"));
    picker_->setAccessibleName(tr("Model"));
    picker_->setMinimumWidth(280);
    picker_->setEnabled(false);
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        services_.settings->setText(ModelServerAddress::modelKey, picker_->itemText(index));
        status_->setText(tr("Nilo plans with %1 when its built-in rules don't understand a request.")
                             .arg(picker_->itemText(index)));
    });
    modelRow->addWidget(picker_);
    column->addLayout(modelRow);

    status_ = new VLabel(QString(), VLabel::hint(), this);
    status_->setObjectName(QStringLiteral("settings.assistant.status"));
    column->addWidget(status_);
    column->addWidget(new VLabel(tr("Requests stay on this computer unless you type the address of another one "
                                    "and confirm it."),
                                 VLabel::hint(), this));
    column->addStretch(1);
}

QString AssistantSettings::storedAddress() const {
    return services_.settings->text(ModelServerAddress::serverKey).value_or(ModelServerAddress::defaultAddress());
}

void AssistantSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!listed_) refreshModels();
}

void AssistantSettings::commitAddress() {
    const std::optional<QUrl> url = ModelServerAddress::parse(address_->text());
    if (!url) {
        status_->setText(tr("Type an address like %1.").arg(ModelServerAddress::defaultAddress()));
        address_->setText(storedAddress());
        return;
    }
    SettingsSuite& settings = *services_.settings;
    if (ModelServerAddress::isLoopback(*url)) {
        // Back on this computer: another computer needs asking again next time.
        settings.remove(ModelServerAddress::confirmedHostKey);
    } else if (!ModelServerAddress::allowed(*url, settings.text(ModelServerAddress::confirmedHostKey).value_or(QString()))) {
        if (!services_.confirmRemote(this, url->host())) {
            address_->setText(storedAddress());
            status_->setText(tr("Requests stay on this computer."));
            return;
        }
        settings.setText(ModelServerAddress::confirmedHostKey, url->host());
    }
    const QString address = url->toString();
    settings.setText(ModelServerAddress::serverKey, address);
    address_->setText(address);
    refreshModels();
}

void AssistantSettings::refreshModels() {
    listed_ = true;
    const int generation = ++generation_;
    if (!services_.model) return showModels({}, tr("No language model is set up."));
    status_->setText(tr("Asking the server for its models…"));
    QPointer<AssistantSettings> self(this);
    QThreadPool::globalInstance()->start([self, generation, model = services_.model] {
        const LanguageModel::Models models = model->models();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, models] {
                if (self && self->generation_ == generation) self->showModels(models.names, models.problem);
            },
            Qt::QueuedConnection);
    });
}

void AssistantSettings::showModels(const QStringList& names, const QString& problem) {
    picker_->clear();
    picker_->addItems(names);
    picker_->setEnabled(!names.isEmpty());
    const QString wanted = services_.settings->text(ModelServerAddress::modelKey).value_or(QString());
    picker_->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(wanted))));
    if (names.isEmpty())
        status_->setText(problem + u' ' + tr("Nilo's built-in rules plan meanwhile."));
    else
        status_->setText(tr("Nilo plans with %1 when its built-in rules don't understand a request.")
                             .arg(picker_->currentText()));
    emit modelsListed();
}

} // namespace vistrel
