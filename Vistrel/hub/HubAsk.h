#pragma once

// The Hub's ask box: what the typed text was understood as (a search among the recordings, or
// a take of some project type with its wishes), and starting a take from a project type, which
// sets the recorder up from the type and the request and hands over to the recorder HUD.
// With a language model that answers, the text can also be drafted into a script for the
// teleprompter. Main thread only.

#include "Vistrel/hub/HubCapture.h"
#include "VistrelCore/inputs/HubIntent.h"
#include "VistrelCore/library/ProjectType.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class LanguageModel;

class HubAsk : public QObject {
    Q_OBJECT
public:
    struct Services {
        // The project types the text is read against, in the store's order.
        std::function<std::vector<ProjectType>()> types;
        // Answers the preset with the id, or the default preset when there is none.
        std::function<RecordingPreset(const QString& presetID)> preset;
        // Opens the notes script whose file name is exactly the name in the teleprompter and
        // answers whether there was one.
        std::function<bool(const QString& scriptName)> openScript;
        // Shows the recorder HUD (the Hub steps out of the way).
        std::function<void()> openHUD;
        // Asks the HUD to let the user pick a window, an area or a device.
        std::function<void(HubCapture::Source)> pickInHUD;
        // The refusal of a start while a take is under way.
        std::function<void()> beep;
        // Drafts scripts from the ask text once it answers; none: drafting is not offered.
        std::shared_ptr<LanguageModel> languageModel;
        // Keeps a drafted script as a new notes script, the one the teleprompter shows.
        std::function<void(const QString& text)> createScript;
    };

    HubAsk(HubCapture& capture, CaptureDevices& devices, Services services, QObject* parent = nullptr);

    const QString& ask() const { return ask_; }
    void setAsk(const QString& text);
    const std::optional<HubIntent>& reply() const { return reply_; }
    const std::optional<QString>& findQuery() const { return findQuery_; }
    const std::optional<QString>& selectedTypeID() const { return selectedTypeID_; }
    void setSelectedTypeID(const std::optional<QString>& id);

    // A search request sets the query and clears the reply; anything else is read as a take
    // request, whose type becomes the selected one.
    void submit();
    // Sets the recorder up from the type (its preset, capture and script) and the request (its
    // camera wish and title), saves the options and opens the HUD. Only a beep while a take is
    // under way.
    void start(const ProjectType& type, const std::optional<HubIntent>& intent);
    // The preset the next take uses.
    const QString& presetID() const { return capture_.recorder().presetID; }
    // Opens the HUD for a take of no project type and no title; only a beep while a take is
    // under way.
    void openPlainHUD();
    // Makes the preset's look and inputs the next take's and saves the options; nothing while a
    // take is under way.
    void usePreset(const RecordingPreset& preset);

    // Whether the language model answered (asked at the first submit), so drafting is offered.
    bool canDraft() const { return modelAnswers_; }
    bool drafting() const { return drafting_; }
    // The one-line result of the last draft, cleared by each submit.
    const std::optional<QString>& draftNote() const { return draftNote_; }
    // Writes the ask text, as one bullet point, into a script on a worker; the finished script
    // becomes a new notes script and the next take shows the teleprompter. One draft at a time;
    // nothing without an answering model or with nothing typed.
    void draftScript();
    // The lines a script reads as: those with more than spaces and tabs on them.
    static int scriptLines(const QString& script);

signals:
    void changed();

private:
    void finishDraft(const std::optional<QString>& script);

    HubCapture& capture_;
    CaptureDevices& devices_;
    Services s_;
    QString ask_;
    std::optional<HubIntent> reply_;
    std::optional<QString> findQuery_;
    std::optional<QString> selectedTypeID_ = QStringLiteral("type.demo");
    bool modelProbed_ = false;
    bool modelAnswers_ = false;
    bool drafting_ = false;
    std::optional<QString> draftNote_;
};

} // namespace vistrel
