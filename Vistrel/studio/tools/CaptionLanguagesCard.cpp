#include "Vistrel/studio/tools/CaptionLanguagesCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/CaptionTranslator.h"
#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/support/LanguageNameText.h"
#include "VistrelCore/engine/CaptionLanguages.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrel {

CaptionLanguagesCard::CaptionLanguagesCard(EditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), target_(QStringLiteral("es")) {
    setObjectName(QStringLiteral("captions.languages"));
    auto* column = PanelParts::column(this, 8);
    auto* heading = new VLabel(tr("Languages"), {.size = 12.5, .weight = QFont::DemiBold}, this);
    heading->setHeading(true);
    column->addWidget(heading);
    column->addWidget(new VLabel(tr("Show captions in"), {.size = 11, .color = VColor::muted}, this));
    shownHolder_ = new QWidget(this);
    PanelParts::column(shownHolder_, 0);
    column->addWidget(shownHolder_);

    const std::shared_ptr<CaptionTranslator>& translator = model_.environment().captionTranslator;
    if (!translator) {
        auto* note = PanelParts::hint(tr("Translating captions isn't set up in this window."), this);
        note->setObjectName(QStringLiteral("captions.translate.unavailable"));
        column->addWidget(note);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        targetButton_ = new VButton(languageNameText(target_), VButton::panel(VButton::Kind::ghost, VButton::Width::full), this);
        targetButton_->setObjectName(QStringLiteral("captions.translate.target"));
        targetButton_->setAccessibleName(tr("Translate to"));
        // The name stays; a screen reader hears the chosen language after it, as the eye reads it.
        targetButton_->setAccessibleDescription(languageNameText(target_));
        auto* menu = new QMenu(targetButton_);
        for (const CaptionLanguages::Language& language : CaptionLanguages::all())
            menu->addAction(languageNameText(language.code), this, [this, code = language.code] { setTarget(code); });
        connect(targetButton_, &QAbstractButton::clicked, this,
                [this, menu] { menu->popup(targetButton_->mapToGlobal(QPoint(0, targetButton_->height()))); });
        row->addWidget(targetButton_, 1);
        translate_ = new VButton(tr("Translate"), VButton::panel(VButton::Kind::prominent), this);
        translate_->setObjectName(QStringLiteral("captions.translate"));
        connect(translate_, &QAbstractButton::clicked, this, &CaptionLanguagesCard::translate);
        row->addWidget(translate_);
        column->addLayout(row);
        engineNote_ = PanelParts::hint(tr("Translated on this computer."), this);
        column->addWidget(engineNote_);
        // Where nothing translates yet (no model server running), what is needed, and a way to
        // look again once the user has started one.
        unavailable_ = PanelParts::hint(QString(), this);
        unavailable_->setObjectName(QStringLiteral("captions.translate.unavailable"));
        unavailable_->hide();
        column->addWidget(unavailable_);
        checkAgain_ = new VLinkButton(tr("Check again"), this);
        checkAgain_->setObjectName(QStringLiteral("captions.translate.checkAgain"));
        connect(checkAgain_, &QAbstractButton::clicked, this, &CaptionLanguagesCard::checkEngine);
        checkAgain_->hide();
        column->addWidget(checkAgain_, 0, Qt::AlignLeft);
        error_ = new VLabel(QString(), {.size = 11, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
        error_->setObjectName(QStringLiteral("captions.translate.error"));
        error_->hide();
        column->addWidget(error_);
        connect(&checker_, &QFutureWatcherBase::finished, this, [this] { showEngine(checker_.result()); });
        checkEngine();
    }
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        const Outcome outcome = watcher_.result();
        if (outcome.failure) return fail(*outcome.failure);
        finishTranslation(watcher_.property("language").toString(), outcome);
    });
    followEditor(this, model_, [this] {
        showLanguages();
        showWorking();
    });
}

CaptionLanguagesCard::~CaptionLanguagesCard() {
    // The engine runs on; its answer has nowhere to go once the card is gone.
    watcher_.disconnect();
    checker_.disconnect();
}

void CaptionLanguagesCard::checkEngine() {
    // Asking a model server may take a moment: off the main thread, the row waiting meanwhile.
    checking_ = true;
    showWorking();
    checker_.setFuture(QtConcurrent::run(
        [translator = model_.environment().captionTranslator] { return translator->unavailableReason(); }));
}

void CaptionLanguagesCard::showEngine(const std::optional<QString>& unavailable) {
    checking_ = false;
    engineMissing_ = unavailable.has_value();
    unavailable_->setText(unavailable.value_or(QString()));
    unavailable_->setVisible(engineMissing_);
    checkAgain_->setVisible(engineMissing_);
    engineNote_->setVisible(!engineMissing_);
    showWorking();
}

void CaptionLanguagesCard::setTarget(const QString& code) {
    target_ = code;
    if (!targetButton_) return;
    targetButton_->setText(languageNameText(code));
    targetButton_->setAccessibleDescription(languageNameText(code));
}

void CaptionLanguagesCard::showLanguages() {
    const Project& project = model_.document().project();
    QList<VChipGrid::Option> options{{QString(), tr("Original"), std::nullopt}};
    if (project.captionTranslations)
        for (const CaptionTranslation& translation : *project.captionTranslations)
            options.append({translation.language, languageNameText(translation.language), std::nullopt});
    const QString selection = project.captions.displayLanguage.value_or(QString());
    if (shown_ && shown_->chips().size() == options.size()) {
        bool same = true;
        for (qsizetype i = 0; i < options.size(); ++i)
            same = same && shown_->chips()[i]->value() == options[i].value;
        if (same) return shown_->setSelection(selection);
    }
    delete shown_;
    shown_ = new VChipGrid(options, selection, 3, tr("Show captions in"), shownHolder_);
    shown_->setObjectName(QStringLiteral("captions.shownLanguage"));
    connect(shown_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        if (value.toString() != model_.document().project().captions.displayLanguage.value_or(QString()))
            model_.edits().editCaptionLanguage(value.toString());
    });
    shownHolder_->layout()->addWidget(shown_);
}

void CaptionLanguagesCard::showWorking() {
    if (!translate_) return;
    translate_->setText(working_ ? tr("Translating…") : tr("Translate"));
    translate_->setEnabled(!working_ && !checking_ && !engineMissing_ &&
                           model_.document().project().transcript.has_value());
    targetButton_->setEnabled(!working_);
}

void CaptionLanguagesCard::translate() {
    const std::shared_ptr<CaptionTranslator> translator = model_.environment().captionTranslator;
    const Project& project = model_.document().project();
    if (!translator || working_ || !project.transcript) return;
    error_->hide();
    working_ = true;
    showWorking();
    const QString source = project.transcript->language.isEmpty() ? QStringLiteral("en") : project.transcript->language;
    std::vector<CaptionTranslator::Request> requests;
    const std::vector<Captions::SourceLine> lines =
        Captions::sourceLines(project.transcript->words, project.captions, project.timeMap());
    for (size_t i = 0; i < lines.size(); ++i)
        requests.push_back({QString::number(i), lines[i].text});
    watcher_.setProperty("language", target_);
    watcher_.setFuture(QtConcurrent::run([translator, source, target = target_, requests, lines] {
        try {
            return Outcome{lines, translator->translate(source, target, requests), std::nullopt};
        } catch (const std::exception& error) {
            return Outcome{lines, {}, describe(error)};
        } catch (...) {
            return Outcome{lines, {}, tr("An unknown error occurred.")};
        }
    }));
}

void CaptionLanguagesCard::finishTranslation(const QString& language, const Outcome& outcome) {
    const CaptionLanguages::Merged merged = CaptionLanguages::merge(outcome.lines, outcome.answers);
    if (!outcome.lines.empty() && merged.untranslated == int(outcome.lines.size()))
        return fail(tr("No line came back translated."));
    model_.edits().editCaptionTranslation(language, merged.lines);
    working_ = false;
    showWorking();
    // Refused (editing blocked): the editor's message already says why.
    const Project& now = model_.document().project();
    const bool stored = now.captions.displayLanguage == language && now.captionTranslations &&
                        std::any_of(now.captionTranslations->begin(), now.captionTranslations->end(),
                                    [&](const CaptionTranslation& t) {
                                        return t.language == language && t.lines == merged.lines;
                                    });
    if (!stored) return;
    QString message = tr("Captions translated to %1. Export them as SRT/VTT from Export › Captions.")
                          .arg(languageNameText(language));
    if (merged.untranslated > 0)
        message += u' ' + tr("%n lines kept the original text.", nullptr, int(merged.untranslated));
    model_.session().setMessage(message);
}

void CaptionLanguagesCard::fail(const QString& reason) {
    working_ = false;
    showWorking();
    error_->setText(tr("Couldn't translate: %1").arg(reason));
    error_->show();
}

} // namespace vistrel
