#pragma once

#include <QCoreApplication>

namespace vistrel {

class CameraClearanceCheck;
class EditorDocument;
class EditorModel;
class EditorPlayback;
class EditorSession;
class JobManager;
class PackageSync;

// A group of the editor's commands: each acts on the parts of one editor model (a change of the
// document as one named step, the selection and the message that go with it). Commands hold no
// state of their own beyond what a group needs between calls. Main thread only.
class EditorCommands {
public:
    EditorCommands(const EditorCommands&) = delete;
    EditorCommands& operator=(const EditorCommands&) = delete;

protected:
    explicit EditorCommands(EditorModel& model) : model_(model) {}
    ~EditorCommands() = default;

    EditorModel& model() const { return model_; }
    EditorDocument& document() const;
    EditorSession& session() const;
    EditorPlayback& playback() const;
    JobManager& jobs() const;
    // Sets the message to the reason editing is blocked, if it is; answers whether it is.
    bool refusedWhileBlocked() const;

private:
    EditorModel& model_;
};

} // namespace vistrel
