#include "Vistrel/studio/stage/StageNotices.h"

#include "Vistrel/editor/EditorModel.h"

#include <algorithm>

namespace vistrel {

StageNotices::StageNotices(EditorModel& model, StudioState& studio, QObject* parent)
    : QObject(parent), model_(model), studio_(studio) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &StageNotices::dismiss);
    connect(&studio_, &StudioState::changed, this, &StageNotices::follow);
    connect(&model_.session(), &EditorSession::messageChanged, this, &StageNotices::follow);
    follow();
}

std::optional<StageNotices::Notice> StageNotices::current() const {
    if (line_.empty()) return std::nullopt;
    return line_.front();
}

int StageNotices::waiting() const {
    return std::max(0, int(line_.size()) - 1);
}

// Clearing the notice's source takes it out of the line (follow() hears of it) and brings on the
// next one.
void StageNotices::dismiss() {
    const std::optional<Notice> shown = current();
    if (!shown) return;
    if (shown->kind == Notice::Kind::toast)
        studio_.setToast(std::nullopt);
    else
        model_.session().setMessage(std::nullopt);
}

void StageNotices::follow() {
    const std::optional<Notice> before = current();
    const std::optional<StudioToast>& toast = studio_.toast();
    take(Notice::Kind::toast, toast ? std::optional(Notice{Notice::Kind::toast, toast->text, toast}) : std::nullopt);
    const std::optional<QString>& message = model_.session().message();
    take(Notice::Kind::message, message ? std::optional(Notice{Notice::Kind::message, *message, std::nullopt}) : std::nullopt);
    const std::optional<Notice> now = current();
    if (now == before) return;
    // The notice now in the slot starts its time; a replaced one starts again.
    if (now)
        expiry_.start((now->kind == Notice::Kind::toast ? toastSeconds : messageSeconds) * 1000);
    else
        expiry_.stop();
    emit changed();
}

// The line holds at most one notice of each kind: `notice` takes its kind's place, joins the end,
// or (none) leaves.
void StageNotices::take(Notice::Kind kind, const std::optional<Notice>& notice) {
    const auto held = std::find_if(line_.begin(), line_.end(), [kind](const Notice& n) { return n.kind == kind; });
    if (!notice) {
        if (held != line_.end()) line_.erase(held);
    } else if (held != line_.end()) {
        *held = *notice;
    } else {
        line_.push_back(*notice);
    }
}

} // namespace vistrel
