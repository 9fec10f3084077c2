#include "Vistrel/services/TellingSettingsSuite.h"

namespace vistrel {
namespace {

thread_local int quietCallers = 0;

} // namespace

TellingSettingsSuite::Quiet::Quiet() { ++quietCallers; }

TellingSettingsSuite::Quiet::~Quiet() { --quietCallers; }

TellingSettingsSuite::TellingSettingsSuite(std::shared_ptr<SettingsSuite> suite, std::function<void(const QString&)> tell)
    : suite_(std::move(suite)), tell_(std::move(tell)) {}

QString TellingSettingsSuite::failureText() {
    return tr("Couldn't save a setting: the settings file can't be written.");
}

bool TellingSettingsSuite::copy(const QString& from, const QString& to) {
    // Nothing to copy is no failed write.
    if (!suite_->contains(from)) return false;
    return told(suite_->copy(from, to));
}

bool TellingSettingsSuite::told(bool written) {
    if (written) {
        failing_ = false;
    } else if (quietCallers == 0 && !failing_.exchange(true) && tell_) {
        tell_(failureText());
    }
    return written;
}

} // namespace vistrel
