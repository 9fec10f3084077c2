#pragma once

// A settings suite that tells the user when a setting could not be stored: a write of the suite
// it wraps that fails (a full disk, a settings file that may not be written) calls `tell` with
// one sentence, once until a write goes through again, so that a full disk is said once and not
// at every click. Reads and writes are the wrapped suite's. Any thread: `tell` is called on the
// thread that wrote.

#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>

namespace vistrel {

class TellingSettingsSuite final : public SettingsSuite {
    Q_DECLARE_TR_FUNCTIONS(TellingSettingsSuite)
public:
    TellingSettingsSuite(std::shared_ptr<SettingsSuite> suite, std::function<void(const QString&)> tell);

    // "Couldn't save a setting: the settings file can't be written."
    static QString failureText();

    // Made by a caller that says itself that its write failed, so that it is not said twice: a
    // failed write on this thread while one lives is not told.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    bool isOpen() const override { return suite_->isOpen(); }
    std::optional<QString> text(const QString& key) const override { return suite_->text(key); }
    bool setText(const QString& key, const QString& value) override { return told(suite_->setText(key, value)); }
    bool setTexts(const std::vector<std::pair<QString, QString>>& values) override {
        return told(suite_->setTexts(values));
    }
    std::optional<QByteArray> data(const QString& key) const override { return suite_->data(key); }
    bool setData(const QString& key, const QByteArray& value) override { return told(suite_->setData(key, value)); }
    bool remove(const QString& key) override { return told(suite_->remove(key)); }
    bool contains(const QString& key) const override { return suite_->contains(key); }
    bool copy(const QString& from, const QString& to) override;

private:
    bool told(bool written);

    std::shared_ptr<SettingsSuite> suite_;
    std::function<void(const QString&)> tell_;
    std::atomic<bool> failing_ = false;
};

} // namespace vistrel
