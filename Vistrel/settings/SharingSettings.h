#pragma once

#include "VistrelCore/sharing/ShareSettings.h"

#include <QWidget>

#include <memory>
#include <optional>

class QFormLayout;
class QLineEdit;

namespace vistrel {

class Keychain;
class SettingsSuite;
class VButton;
class VLabel;
class VToggle;

// The Storage tab: the user's own S3-compatible bucket that share links upload to. The fields
// edit only the pane until Save stores them as typed (nothing trimmed or judged here) and the
// secret key goes to the keyring: saved when filled, removed when emptied. The secret is never
// shown in clear or written to the settings. Read afresh each time the pane is built.
class SharingSettings final : public QWidget {
    Q_OBJECT
public:
    SharingSettings(std::shared_ptr<SettingsSuite> settings, std::shared_ptr<Keychain> keychain,
                    QWidget* parent = nullptr);

    const ShareSettings& settings() const { return settings_; }
    bool saved() const { return saved_; }
    const std::optional<QString>& error() const { return error_; }
    // The field with that accessibility identifier ("settings.storage.endpoint", …).
    QLineEdit* field(const QString& identifier) const;
    VToggle* pathStyleToggle() const { return pathStyle_; }

    void save();

private:
    void refresh();

    std::shared_ptr<SettingsSuite> suite_;
    std::shared_ptr<Keychain> keychain_;
    ShareSettings settings_;
    QLineEdit* secret_;
    bool saved_ = false;
    std::optional<QString> error_;
    VToggle* pathStyle_;
    VLabel* savedLabel_;
    VLabel* errorLabel_;
};

} // namespace vistrel
