#include "Vistrel/teleprompter/Teleprompter.h"

#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/editor/writing/AIWriter.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/teleprompter/ScriptMarkers.h"
#include "Vistrel/teleprompter/VoiceFollower.h"
#include "VistrelCore/engine/ScriptLanguage.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/UserFacingError.h"
#include "VistrelCore/support/Utf8Decoding.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {
namespace {

constexpr std::array<Teleprompter::Highlight, 5> kHighlights{Teleprompter::Highlight::yellow, Teleprompter::Highlight::coral,
                                                             Teleprompter::Highlight::green, Teleprompter::Highlight::blue,
                                                             Teleprompter::Highlight::violet};

QString followValue(Teleprompter::Follow follow) {
    switch (follow) {
    case Teleprompter::Follow::voice: return QStringLiteral("voice");
    case Teleprompter::Follow::manual: return QStringLiteral("manual");
    case Teleprompter::Follow::scroll: return QStringLiteral("scroll");
    }
    return {};
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

qsizetype wordCount(const PromptScript& parsed) { return qsizetype(parsed.words.size()); }

} // namespace

QString Teleprompter::title(Follow follow) {
    switch (follow) {
    case Follow::voice: return tr("Follow my voice");
    case Follow::manual: return tr("Step through paragraphs");
    case Follow::scroll: return tr("Auto-scroll");
    }
    return {};
}

QColor Teleprompter::color(Highlight highlight) {
    switch (highlight) {
    case Highlight::yellow: return QColor::fromRgbF(1.0f, 0.84f, 0.2f);
    case Highlight::coral: return QColor(255, 92, 122);
    case Highlight::green: return QColor::fromRgbF(0.3f, 0.85f, 0.5f);
    case Highlight::blue: return QColor::fromRgbF(0.35f, 0.65f, 1.0f);
    case Highlight::violet: return QColor::fromRgbF(0.62f, 0.5f, 1.0f);
    }
    return {};
}

QString Teleprompter::name(Highlight highlight) {
    switch (highlight) {
    case Highlight::yellow: return QStringLiteral("yellow");
    case Highlight::coral: return QStringLiteral("coral");
    case Highlight::green: return QStringLiteral("green");
    case Highlight::blue: return QStringLiteral("blue");
    case Highlight::violet: return QStringLiteral("violet");
    }
    return {};
}

Teleprompter::Teleprompter(std::shared_ptr<SettingsSuite> settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    save_.setSingleShot(true);
    save_.setInterval(kSaveDelayMs);
    connect(&save_, &QTimer::timeout, this, [this] { writePending(); });
    readSettings();
    scripts_ = NotesStore::listWithoutSeeding(settings_.get());
    currentFile_ = NotesStore::baseFile();
    if (const std::optional<QString> stored = settings_ ? settings_->text(fileKey) : std::nullopt) {
        const QString candidate = NotesStore::folder() + u'/' + QFileInfo(*stored).fileName();
        if (std::any_of(scripts_.begin(), scripts_.end(), [&](const NotesStore::Entry& e) { return e.url == candidate; }))
            currentFile_ = candidate;
    }
    script_ = NotesStore::read(currentFile_);
    parsed_ = PromptScript(script_);
    scriptLanguage_ = ScriptLanguage::of(parsed_.words);
    mode_ = isBlank(script_) ? Mode::edit : Mode::prompt;
}

Teleprompter::~Teleprompter() {
    *alive_ = false;
    saveNow();
    if (hooks_.follower) hooks_.follower->stop();
}

void Teleprompter::setHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    if (hooks_.follower) {
        hooks_.follower->setScript(parsed_, position_);
        QPointer<Teleprompter> self(this);
        hooks_.follower->onUpdate = [self](qsizetype word, bool offScript) {
            if (self) self->followerUpdate(word, offScript);
        };
    }
}

void Teleprompter::readSettings() {
    if (!settings_) return;
    const auto number = [this](const QString& key, double fallback) {
        bool ok = false;
        const double value = settings_->text(key).value_or(QString()).toDouble(&ok);
        return ok && std::isfinite(value) ? value : fallback;
    };
    speed_ = number(speedKey, kDefaultSpeed);
    fontSize_ = number(fontSizeKey, kDefaultFontSize);
    opacity_ = std::clamp(number(opacityKey, kDefaultOpacity), 0.0, 1.0);
    mirror_ = settings_->text(mirrorKey) == QStringLiteral("true");
    const QString follow = settings_->text(followKey).value_or(QString());
    follow_ = follow == QStringLiteral("manual") ? Follow::manual
              : follow == QStringLiteral("scroll") ? Follow::scroll
                                                   : Follow::voice;
    const QString highlight = settings_->text(highlightKey).value_or(QString());
    for (Highlight h : kHighlights)
        if (name(h) == highlight) highlight_ = h;
}

// ---- Script and files ----------------------------------------------------------------------

void Teleprompter::setScriptText(const QString& text) {
    if (text == script_) return;
    script_ = text;
    parsed_ = PromptScript(script_);
    position_ = std::min(wordCount(parsed_) - 1, position_);
    paragraph_ = std::min(std::max<qsizetype>(parsed_.paragraphCount - 1, 0), paragraph_);
    if (hooks_.follower) hooks_.follower->setScript(parsed_, position_);
    emit scriptChanged();
    emit readingChanged();
    // A script in another language may need another recogniser, or have none.
    const QLocale::Language language = ScriptLanguage::of(parsed_.words);
    if (language != scriptLanguage_) {
        scriptLanguage_ = language;
        updateFollowing();
    }
}

void Teleprompter::setScript(const QString& script) {
    if (script == script_) return;
    setScriptText(script);
    scheduleSave();
}

void Teleprompter::scheduleSave() {
    pendingFile_ = currentFile_;
    save_.start();
}

bool Teleprompter::saveNow() {
    if (!savePending()) return true;
    save_.stop();
    return writePending();
}

bool Teleprompter::writePending() {
    const std::optional<QString> failure = NotesStore::write(pendingFile_, script_);
    unsaved_ = failure.has_value();
    // Told once while the same failure goes on, not at every pause in typing.
    if (failure && failure != toldFailure_ && hooks_.report)
        hooks_.report(tr("%1 The script stays in the Notes and is saved with your next change.").arg(*failure));
    toldFailure_ = failure;
    refreshCurrentTitle();
    return !unsaved_;
}

void Teleprompter::refreshCurrentTitle() {
    for (NotesStore::Entry& entry : scripts_)
        if (entry.url == currentFile_) entry.title = NotesStore::title(script_);
    emit scriptsChanged();
}

void Teleprompter::open(const QString& url) {
    if (url == currentFile_) return;
    if (!saveNow()) return; // the script not yet written stays open
    currentFile_ = url;
    if (settings_) settings_->setText(fileKey, QFileInfo(url).fileName());
    setScriptText(NotesStore::read(url));
    save_.stop(); // opening alone writes nothing
    backToStart();
    if (parsed_.words.empty()) setMode(Mode::edit);
    emit scriptsChanged();
}

bool Teleprompter::openNamed(const QString& fileName) {
    scripts_ = NotesStore::list(settings_.get());
    for (const NotesStore::Entry& entry : scripts_)
        if (QFileInfo(entry.url).fileName() == fileName) {
            open(entry.url);
            return true;
        }
    return false;
}

void Teleprompter::createScript(const QString& text) {
    if (!saveNow()) return;
    const QString url = NotesStore::newFileURL();
    const bool written = !NotesStore::write(url, text);
    scripts_ = NotesStore::list(settings_.get());
    open(url);
    if (!written && currentFile_ == url && !text.isEmpty()) {
        // Not on the disk yet: the text stays here and the save is due.
        setScriptText(text);
        pendingFile_ = url;
        writePending();
    }
    if (text.isEmpty()) setMode(Mode::edit);
    emit scriptsChanged();
}

void Teleprompter::deleteCurrentScript() {
    save_.stop();
    unsaved_ = false;
    NotesStore::trash(currentFile_);
    scripts_ = NotesStore::list(settings_.get());
    if (QFileInfo(currentFile_).fileName() == NotesStore::baseFileName) {
        setScriptText(QString());
        save_.stop();
        refreshCurrentTitle();
        setMode(Mode::edit);
        return;
    }
    QString next = NotesStore::baseFile();
    for (const NotesStore::Entry& entry : scripts_)
        if (entry.url != currentFile_) {
            next = entry.url;
            break;
        }
    open(next);
    emit scriptsChanged();
}

void Teleprompter::importText(const QString& text) {
    if (!isBlank(script_))
        createScript(text);
    else
        setScript(text);
    setMode(Mode::edit);
}

void Teleprompter::importRecording(const NotesStore::Recording& recording) {
    QPointer<Teleprompter> self(this);
    QThreadPool::globalInstance()->start([self, url = recording.url] {
        std::optional<QString> text = NotesStore::script(url);
        if (!text) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, text = *text] {
                if (self) self->importText(text);
            },
            Qt::QueuedConnection);
    });
}

void Teleprompter::refreshRecordings() {
    QPointer<Teleprompter> self(this);
    QThreadPool::globalInstance()->start([self] {
        auto found = NotesStore::recordings(kRecordingsOffered);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, found = std::move(found)] {
                if (!self) return;
                self->recordings_ = found;
                emit self->recordingsChanged();
            },
            Qt::QueuedConnection);
    });
}

void Teleprompter::setDrafting(bool on) {
    if (on == drafting_) return;
    drafting_ = on;
    emit settingsChanged();
}

// ---- Settings ------------------------------------------------------------------------------

void Teleprompter::setMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    if (mode_ == Mode::prompt) {
        saveNow();
    } else {
        rehearsing_ = false;
    }
    emit settingsChanged();
    updateFollowing();
}

void Teleprompter::setFollow(Follow follow) {
    const bool changed = follow != follow_;
    follow_ = follow;
    if (settings_) settings_->setText(followKey, followValue(follow_));
    if (changed) emit settingsChanged();
    updateFollowing();
}

void Teleprompter::setSpeed(double pointsPerSecond) {
    if (!std::isfinite(pointsPerSecond) || pointsPerSecond == speed_) return;
    speed_ = pointsPerSecond;
    if (settings_) settings_->setText(speedKey, QString::number(speed_));
    emit speedChanged();
}

void Teleprompter::setFontSize(double points) {
    if (!std::isfinite(points) || points == fontSize_) return;
    fontSize_ = points;
    if (settings_) settings_->setText(fontSizeKey, QString::number(fontSize_));
    emit fontSizeChanged();
}

void Teleprompter::setOpacity(double opacity) {
    if (!std::isfinite(opacity) || opacity == opacity_) return;
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    if (settings_) settings_->setText(opacityKey, QString::number(opacity_));
    emit settingsChanged();
}

void Teleprompter::setMirror(bool on) {
    if (on == mirror_) return;
    mirror_ = on;
    if (settings_) settings_->setText(mirrorKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    emit settingsChanged();
}

void Teleprompter::setHighlight(Highlight highlight) {
    if (highlight == highlight_) return;
    highlight_ = highlight;
    if (settings_) settings_->setText(highlightKey, name(highlight));
    emit settingsChanged();
}

// ---- Reading -------------------------------------------------------------------------------

void Teleprompter::jumpDone() {
    if (hooks_.follower) hooks_.follower->reset(position_);
    offScript_ = false;
    ++scrollJump_;
    emit readingChanged();
}

void Teleprompter::backToStart() {
    position_ = -1;
    paragraph_ = 0;
    jumpDone();
}

void Teleprompter::moveParagraph(qsizetype by) {
    if (parsed_.paragraphCount == 0) return;
    paragraph_ = std::clamp<qsizetype>(paragraph_ + by, 0, parsed_.paragraphCount - 1);
    position_ = parsed_.firstWord(paragraph_) - 1;
    jumpDone();
}

void Teleprompter::jumpToToken(qsizetype token) {
    if (token < 0 || token >= qsizetype(parsed_.tokens.size())) return;
    paragraph_ = parsed_.tokens[size_t(token)].paragraph;
    position_ = parsed_.wordForToken[size_t(token)] - 1;
    jumpDone();
}

std::optional<qsizetype> Teleprompter::currentToken() const {
    if (parsed_.words.empty()) return std::nullopt;
    return parsed_.tokenForWord[size_t(std::min(wordCount(parsed_) - 1, position_ + 1))];
}

double Teleprompter::pace() const {
    if (paceSamples_.empty()) return 150;
    const auto& [firstTime, firstWord] = paceSamples_.front();
    const auto& [lastTime, lastWord] = paceSamples_.back();
    const double seconds = double(firstTime.msecsTo(lastTime)) / 1000.0;
    if (seconds <= 6) return 150;
    return std::clamp(double(lastWord - firstWord) / seconds * 60.0, 90.0, 220.0);
}

double Teleprompter::remainingTime() const {
    qsizetype next = position_ + 1;
    if (follow_ != Follow::voice) next = std::max(next, parsed_.firstWord(paragraph_));
    const qsizetype remaining = std::max<qsizetype>(0, wordCount(parsed_) - next);
    return double(remaining) / pace() * 60.0;
}

void Teleprompter::followerUpdate(qsizetype word, bool offScript, const QDateTime& now) {
    if (!listening_) return;
    if (word != position_) {
        position_ = std::clamp<qsizetype>(word, -1, wordCount(parsed_) - 1);
        paragraph_ = parsed_.paragraph(std::max<qsizetype>(0, position_));
        paceSamples_.emplace_back(now, position_);
        while (!paceSamples_.empty() && paceSamples_.front().first.msecsTo(now) > 30'000) paceSamples_.pop_front();
    }
    offScript_ = offScript;
    emit readingChanged();
}

// ---- Following -----------------------------------------------------------------------------

void Teleprompter::updateFollowing() {
    VoiceFollower::Source wanted = VoiceFollower::Source::none;
    std::optional<QString> note;
    // The script's own language, whatever the interface's; a script without letters is in none.
    const bool languageHeard =
        scriptLanguage_ == QLocale::AnyLanguage || !hooks_.recognises || hooks_.recognises(scriptLanguage_);
    if (!isVisible_ || mode_ != Mode::prompt || follow_ != Follow::voice) {
    } else if (!hooks_.follower) {
        note = tr("Speech recognition isn't installed on this computer, so the Notes can't follow your voice. "
                  "Step with ↓ or Space, or use auto-scroll.");
    } else if (!languageHeard) {
        note = tr("Speech recognition on this computer doesn't know %1, the language of this script, so the Notes "
                  "can't follow your voice. Step with ↓ or Space, or use auto-scroll.")
                   .arg(ScriptLanguage::name(scriptLanguage_));
    } else if (isInTake_) {
        if (recorderMicConnected_)
            wanted = VoiceFollower::Source::recorder;
        else if (!takeHasMic_)
            note = tr("This take has no microphone, so the Notes can't hear you. Step with ↓ or Space, or use "
                      "auto-scroll.");
    } else if (rehearsing_) {
        if (!hooks_.microphoneAllowed || hooks_.microphoneAllowed())
            wanted = VoiceFollower::Source::engine;
        else
            note = tr("Vistrel isn't allowed to use the microphone, so rehearsal can't follow your voice.");
    }

    VoiceFollower* follower = hooks_.follower;
    const VoiceFollower::Source current = follower ? follower->source() : VoiceFollower::Source::none;
    if (wanted != VoiceFollower::Source::none && wanted != current) {
        follower->setScript(parsed_, position_);
        if (const std::optional<QString> failure = follower->start(wanted)) {
            note = failure;
            follower->stop();
        }
    } else if (wanted == VoiceFollower::Source::none && current != VoiceFollower::Source::none) {
        follower->stop();
    }
    listening_ = follower && follower->source() != VoiceFollower::Source::none;
    if (listening_) paceSamples_ = {{QDateTime::currentDateTimeUtc(), position_}};
    voiceNote_ = note;
    if (!listening_) offScript_ = false;
    emit followingChanged();
    emit readingChanged();
}

void Teleprompter::toggleRehearsal() {
    if (rehearsing_) {
        rehearsing_ = false;
        updateFollowing();
        return;
    }
    if (isInTake_) return;
    if (parsed_.words.empty()) {
        setMode(Mode::edit);
        return;
    }
    setMode(Mode::prompt);
    setFollow(Follow::voice);
    backToStart();
    rehearsing_ = true;
    updateFollowing();
}

// ---- Panel ---------------------------------------------------------------------------------

QWidget* Teleprompter::panel() const { return panel_; }

void Teleprompter::show() {
    if (!panel_ && hooks_.makePanel) panel_ = hooks_.makePanel(*this);
    if (parsed_.words.empty()) setMode(Mode::edit);
    if (panel_) {
        panel_->show();
        panel_->raise();
    }
    isVisible_ = true;
    if (isInTake_) usedInTake_ = true;
    refreshRecordings();
    updateFollowing();
}

void Teleprompter::close() {
    if (QWidget* panel = panel_) {
        panel_ = nullptr; // the panel's own close does not hide a second time
        panel->close();
    }
    hide();
}

void Teleprompter::hide() {
    panel_ = nullptr;
    isVisible_ = false;
    rehearsing_ = false;
    if (hooks_.follower) hooks_.follower->stop();
    listening_ = false;
    offScript_ = false;
    saveNow();
    emit followingChanged();
}

void Teleprompter::moveToTakeDisplay() {
    if (!panel_) return;
    std::optional<QRect> area;
    if (targetDisplay_ && hooks_.displayArea) area = hooks_.displayArea(*targetDisplay_);
    if (!area) {
        QScreen* screen = panel_->screen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    const int width = std::min(680, std::max(480, panel_->width()));
    const int height = std::min(300, panel_->height());
    panel_->setGeometry(area->center().x() - width / 2, area->top(), width, height);
}

// ---- Takes ---------------------------------------------------------------------------------

void Teleprompter::beginTake(bool showNotes, std::optional<std::uint32_t> display, bool hasMic) {
    isInTake_ = true;
    takeHasMic_ = hasMic;
    targetDisplay_ = display;
    usedInTake_ = panel_ != nullptr;
    if (rehearsing_) {
        rehearsing_ = false;
        backToStart();
    }
    if (position_ >= wordCount(parsed_) - 1) backToStart();
    // The grabber keeps our windows out by showing what it saw beneath them before: a panel on
    // screen at the first frame would stay in the take. It comes back once the frame is in.
    showWhenCaptured_ = showNotes || panel_ != nullptr;
    if (panel_) close();
    updateFollowing();
}

void Teleprompter::takeCaptured() {
    if (!isInTake_ || !showWhenCaptured_) return;
    showWhenCaptured_ = false;
    show();
    if (panel_ && !parsed_.words.empty()) setMode(Mode::prompt);
}

void Teleprompter::endTake(const QString& package) {
    if (!usedInTake_ || isBlank(script_)) return;
    usedInTake_ = false;
    QThreadPool::globalInstance()->start([file = QDir(package).filePath(scriptFileName), text = script_] { NotesStore::write(file, text); });
}

void Teleprompter::setRecorderMicConnected(bool connected) {
    recorderMicConnected_ = connected;
    updateFollowing();
}

void Teleprompter::takeEnded() {
    showWhenCaptured_ = false;
    if (!isInTake_ && !recorderMicConnected_) return;
    isInTake_ = false;
    recorderMicConnected_ = false;
    updateFollowing();
}

// ---- Editing commands ----------------------------------------------------------------------

QPlainTextEdit* Teleprompter::editor() const { return editor_; }
void Teleprompter::setEditor(QPlainTextEdit* editor) { editor_ = editor; }

void Teleprompter::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    if (editor_ && mode_ == Mode::edit) {
        editor_->setFocus();
        editor_->textCursor().insertText(text);
        return;
    }
    importText(text);
}

void Teleprompter::importFile() {
    const QString path = ThemedFileDialog::openFileName(panel_, tr("Choose a script to import"), QDir::homePath(),
                                                      tr("Text or Markdown (*.txt *.md *.markdown *.text)"));
    if (!path.isEmpty()) importFile(path);
}

void Teleprompter::importFile(const QString& path) {
    const auto report = [this](const QString& message) {
        if (hooks_.report) hooks_.report(message);
    };
    std::optional<QString> text;
    try {
        text = decodeStrictUtf8(FileOperations::readFile(path));
    } catch (const std::exception& error) {
        return report(describe(error));
    }
    // A file of no UTF-8 text (a binary file, another encoding) changes nothing: a script of
    // replacement characters would help no one.
    if (!text) return report(tr("“%1” can't be read as a script: it isn't UTF-8 text.").arg(QFileInfo(path).fileName()));
    // A file's text is outside text: what it holds for terminals and reordering goes.
    importText(OutsideText::clean(*text, {.lines = OutsideText::Lines::paragraphs}));
}

namespace {

void apply(QPlainTextEdit& editor, const ScriptMarkers::Edit& edit) {
    QTextCursor cursor = editor.textCursor();
    cursor.beginEditBlock();
    cursor.setPosition(int(edit.from));
    cursor.setPosition(int(edit.to), QTextCursor::KeepAnchor);
    cursor.insertText(edit.replacement);
    cursor.endEditBlock();
    cursor.setPosition(int(edit.selectionStart));
    cursor.setPosition(int(edit.selectionEnd), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.setFocus();
}

} // namespace

void Teleprompter::toggleMarker(const QString& marker) {
    if (!editor_) return;
    const QTextCursor cursor = editor_->textCursor();
    apply(*editor_, ScriptMarkers::toggle(editor_->toPlainText(), cursor.selectionStart(), cursor.selectionEnd(), marker));
}

void Teleprompter::clearMarks() {
    if (!editor_) return;
    const QTextCursor cursor = editor_->textCursor();
    if (const auto edit = ScriptMarkers::clear(editor_->toPlainText(), cursor.selectionStart(), cursor.selectionEnd()))
        apply(*editor_, *edit);
}

bool Teleprompter::canDraft() const {
    return hooks_.languageModel != nullptr && !drafting_ && !script_.isEmpty();
}

void Teleprompter::draftFromBullets() {
    if (!canDraft()) return;
    QString bullets = script_;
    if (editor_ && editor_->textCursor().hasSelection())
        bullets = editor_->textCursor().selectedText().replace(QChar(0x2029), u'\n');
    setDrafting(true);
    QPointer<Teleprompter> self(this);
    QThreadPool::globalInstance()->start([self, bullets, model = hooks_.languageModel] {
        std::optional<QString> drafted = AIWriter::script(bullets, model.get());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, drafted] {
                if (!self) return;
                self->setDrafting(false);
                if (drafted && !drafted->trimmed().isEmpty()) self->createScript(*drafted);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel
