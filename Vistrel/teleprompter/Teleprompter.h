#pragma once

// The speaker's notes: the current script (one Markdown file of the notes folder, saved 0.6 s
// after the last change), its parse, the list of scripts, the prompter's settings (stored at
// once), the reading position, and whether the voice follower runs and on which microphone. It
// hooks into each take: at the start it rewinds and shows the notes, at the end it copies the
// script into the package as "script.md". The floating panel is made by the factory it is given.
// Main thread only.

#include "Vistrel/teleprompter/NotesStore.h"
#include "VistrelCore/engine/PromptScript.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace vistrel {

class SettingsSuite;
class LanguageModel;
class VoiceFollower;

class Teleprompter : public QObject {
    Q_OBJECT
public:
    enum class Mode { edit, prompt };
    enum class Follow { voice, manual, scroll };
    enum class Highlight { yellow, coral, green, blue, violet };

    static constexpr double kDefaultSpeed = 30;    // points of text per second
    static constexpr double kDefaultFontSize = 26; // points
    static constexpr double kDefaultOpacity = 0.85;
    static constexpr int kSaveDelayMs = 600;
    static constexpr int kRecordingsOffered = 20;
    static inline const QString fileKey = QStringLiteral("teleprompter.file");
    static inline const QString followKey = QStringLiteral("teleprompter.follow");
    static inline const QString speedKey = QStringLiteral("teleprompter.speed");
    static inline const QString fontSizeKey = QStringLiteral("teleprompter.fontSize");
    static inline const QString opacityKey = QStringLiteral("teleprompter.opacity");
    static inline const QString mirrorKey = QStringLiteral("teleprompter.mirror");
    static inline const QString highlightKey = QStringLiteral("teleprompter.highlight");
    static inline const QString scriptFileName = QStringLiteral("script.md");

    static QString title(Follow follow);
    static QColor color(Highlight highlight);
    static QString name(Highlight highlight);

    // Lists the scripts of the notes folder and opens the one last opened (else "notes.md").
    explicit Teleprompter(std::shared_ptr<SettingsSuite> settings, QObject* parent = nullptr);
    ~Teleprompter() override;

    // What following needs from outside; set once before the panel is first shown.
    struct Hooks {
        VoiceFollower* follower = nullptr; // none: speech recognition is not installed
        std::function<bool()> microphoneAllowed; // none: allowed
        std::function<bool(QLocale::Language)> recognises; // the languages voice following hears; none: all
        std::function<QWidget*(Teleprompter&)> makePanel; // none: no window (tests)
        // The screen area (global, device-independent pixels) of a recorded display; none: the panel's own.
        std::function<std::optional<QRect>(std::uint32_t display)> displayArea;
        std::shared_ptr<LanguageModel> languageModel; // none: drafting is off
        std::function<void(const QString&)> report;    // tells the user of a problem; none: untold
    };
    void setHooks(Hooks hooks);

    // ---- Script and files
    const QString& script() const { return script_; }
    void setScript(const QString& script);
    const PromptScript& parsed() const { return parsed_; }
    const std::vector<NotesStore::Entry>& scripts() const { return scripts_; }
    const QString& currentFile() const { return currentFile_; }
    // The current script's file; kept for the record panel's sheet.
    const QString& notesFile() const { return currentFile_; }
    void open(const QString& url);
    // Opens the listed script with this file name; false when there is none.
    bool openNamed(const QString& fileName);
    void createScript(const QString& text);
    void deleteCurrentScript();
    void importText(const QString& text);
    // The recording's transcript as a script, made off the main thread.
    void importRecording(const NotesStore::Recording& recording);
    const std::vector<NotesStore::Recording>& recordings() const { return recordings_; }
    void refreshRecordings();
    // Writes a change still due; false when it could not be written. A failed save is told
    // (once until a save goes through) and stays due: the next change, opening another script or
    // hiding tries it again, and another script opens only once it is written.
    bool saveNow();
    bool savePending() const { return save_.isActive() || unsaved_; }

    bool drafting() const { return drafting_; }
    void setDrafting(bool on);

    // ---- Settings
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    Follow follow() const { return follow_; }
    void setFollow(Follow follow);
    double speed() const { return speed_; }
    void setSpeed(double pointsPerSecond);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    bool mirror() const { return mirror_; }
    void setMirror(bool on);
    Highlight highlight() const { return highlight_; }
    void setHighlight(Highlight highlight);

    // ---- Reading
    qsizetype position() const { return position_; }
    qsizetype paragraph() const { return paragraph_; }
    bool offScript() const { return offScript_; }
    int scrollJump() const { return scrollJump_; }
    void backToStart();
    void moveParagraph(qsizetype by);
    void jumpToToken(qsizetype token);
    std::optional<qsizetype> currentToken() const;
    // Words a minute from the recent reading positions: 150 without 6 s of them, else 90 to 220.
    double pace() const;
    double remainingTime() const;
    // A position heard by the follower.
    void followerUpdate(qsizetype word, bool offScript, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // ---- Following
    bool listening() const { return listening_; }
    bool rehearsing() const { return rehearsing_; }
    const std::optional<QString>& voiceNote() const { return voiceNote_; }
    void toggleRehearsal();
    void updateFollowing();

    // ---- Panel
    bool isVisible() const { return isVisible_; }
    QWidget* panel() const;
    void show();
    void close();
    // The panel closed itself (its close button).
    void hide();
    void moveToTakeDisplay();

    // ---- Editing commands on the panel's editor
    QPlainTextEdit* editor() const;
    // The panel's editor, held weakly.
    void setEditor(QPlainTextEdit* editor);
    void paste();
    void importFile();
    // A script file's text, cleaned as outside text with its paragraphs kept; a file that can't
    // be read or isn't UTF-8 text is reported and changes nothing.
    void importFile(const QString& path);
    void toggleMarker(const QString& marker);
    void clearMarks();
    // Drafting writes the selected bullets (or the whole script) out as a new script to read aloud.
    bool canDraft() const;
    bool hasLanguageModel() const { return hooks_.languageModel != nullptr; }
    void draftFromBullets();

    // ---- Takes
    bool isInTake() const { return isInTake_; }
    // The panel leaves the screen as the take starts and shows (when asked for or open before)
    // once its first frame is in, with takeCaptured().
    void beginTake(bool showNotes, std::optional<std::uint32_t> display, bool hasMic);
    void takeCaptured();
    // Writes "script.md" into the package when the notes were open during the take.
    void endTake(const QString& package);
    // The recorder's microphone started (true) or the take ended (false).
    void setRecorderMicConnected(bool connected);
    void takeEnded();

signals:
    void scriptChanged();
    void scriptsChanged();
    void recordingsChanged();
    void speedChanged();
    void fontSizeChanged();
    // Mode, follow, opacity, mirror, highlight or drafting.
    void settingsChanged();
    // Position, paragraph, off script or a jump.
    void readingChanged();
    // Listening, rehearsing, the note, visibility or the take.
    void followingChanged();

private:
    void scheduleSave();
    void refreshCurrentTitle();
    bool writePending();
    void readSettings();
    void jumpDone();
    void setScriptText(const QString& text);

    std::shared_ptr<SettingsSuite> settings_;
    Hooks hooks_;
    QString script_;
    PromptScript parsed_;
    QLocale::Language scriptLanguage_ = QLocale::AnyLanguage; // what voice following listens for
    std::vector<NotesStore::Entry> scripts_;
    QString currentFile_;
    std::vector<NotesStore::Recording> recordings_;
    bool drafting_ = false;
    bool showWhenCaptured_ = false;
    Mode mode_ = Mode::edit;
    Follow follow_ = Follow::voice;
    double speed_ = kDefaultSpeed;
    double fontSize_ = kDefaultFontSize;
    double opacity_ = kDefaultOpacity;
    bool mirror_ = false;
    Highlight highlight_ = Highlight::yellow;
    qsizetype position_ = -1;
    qsizetype paragraph_ = 0;
    bool offScript_ = false;
    int scrollJump_ = 0;
    bool listening_ = false;
    bool rehearsing_ = false;
    std::optional<QString> voiceNote_;
    bool isVisible_ = false;
    bool isInTake_ = false;

    QPointer<QWidget> panel_;
    QPointer<QPlainTextEdit> editor_;
    QTimer save_;
    QString pendingFile_;
    bool unsaved_ = false;
    std::optional<QString> toldFailure_;
    bool recorderMicConnected_ = false;
    bool takeHasMic_ = false;
    bool usedInTake_ = false;
    std::optional<std::uint32_t> targetDisplay_;
    std::deque<std::pair<QDateTime, qsizetype>> paceSamples_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vistrel
