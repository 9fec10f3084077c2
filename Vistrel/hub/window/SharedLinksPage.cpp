#include "Vistrel/hub/window/SharedLinksPage.h"

#include "Vistrel/cloud/CloudTexts.h"
#include "Vistrel/design/controls/IconToolButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VTag.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubLinks.h"
#include "Vistrel/sharing/CloudSignInView.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {

using namespace cloud;

namespace {

constexpr int kShownMoments = 8;

} // namespace

SharedLinksPage::SharedLinksPage(HubLinks& links, Hooks hooks, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.shared"), parent), links_(links), hooks_(std::move(hooks)) {
    // Built when first shown: whether the user is signed in asks the keyring over D-Bus, which
    // the Hub's first window should not wait for.
    connect(&links_, &HubLinks::changed, this, [this] {
        if (body_) rebuild();
    });
}

void SharedLinksPage::showEvent(QShowEvent* event) {
    HubPage::showEvent(event);
    if (!body_) rebuild();
    links_.refresh();
}

void SharedLinksPage::rebuild() {
    const bool signedIn = links_.cloud().hasToken();
    if (body_) {
        if (signIn_) signIn_->setParent(content()); // outlives the old body
        body_->hide();
        body_->deleteLater();
    }
    body_ = new QWidget(content());
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    VSectionHeader::Action refresh;
    if (signedIn)
        refresh = {.title = tr("Refresh"), .run = [this] { links_.refresh(); }, .identifier = QStringLiteral("hub.shared.refresh")};
    column->addWidget(
        new VSectionHeader(tr("Shared links"), tr("Hosted videos with passwords, expiry and comments"), refresh, nullptr, body_));

    if (signedIn) {
        if (signIn_) {
            signIn_->deleteLater();
            signIn_ = nullptr;
        }
        const std::optional<QList<Video>> videos = links_.sorted();
        if (videos && !videos->isEmpty()) {
            auto* sortRow = new QWidget(body_);
            sortRow->setObjectName(QStringLiteral("hub.shared.sort"));
            sortRow->setAccessibleName(tr("Sort"));
            auto* sorts = new QHBoxLayout(sortRow);
            sorts->setContentsMargins(0, 0, 0, 0);
            for (HubLinks::Sort sort : {HubLinks::Sort::newest, HubLinks::Sort::largest}) {
                auto* chip = new VChip(HubLinks::title(sort), links_.sort() == sort, sortRow);
                connect(chip, &QAbstractButton::clicked, this, [this, sort] { links_.setSort(sort); });
                sorts->addWidget(chip);
            }
            sorts->addStretch(1);
            column->addWidget(sortRow);
            for (const Video& video : *videos)
                column->addWidget(linkRow(video, body_));
        } else {
            column->addWidget(new VLabel(videos ? tr("Links you create from Share › Vistrel link appear here.")
                                                : tr("Loading your links…"),
                                         {.size = 12, .color = VColor::muted}, body_));
        }
    } else {
        if (!signIn_) {
            auto* card = new VCard({.radius = 12}, content());
            card->setMaximumWidth(560);
            auto* inside = new QVBoxLayout(card);
            inside->setContentsMargins(14, 14, 14, 14);
            inside->setSpacing(10);
            inside->addWidget(new VLabel(tr("Sign in to share"), {.size = 14, .weight = QFont::DemiBold}, card));
            inside->addWidget(new VLabel(tr("Sign in to create hosted share links (with passwords, expiry and comments) "
                                            "and to work in team workspaces."),
                                         {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
            inside->addWidget(new CloudSignInView(links_.cloud(), card));
            signIn_ = card;
        }
        column->addWidget(signIn_);
    }
    if (const auto& error = links_.cloud().error()) {
        auto* line = new VLabel(*error, {.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, body_);
        line->setObjectName(QStringLiteral("hub.shared.error"));
        column->addWidget(line);
    }
    column->addStretch(1);
    this->column()->insertWidget(0, body_, 1);
    body_->show(); // at once, not on the layout's next turn: a redraw never shows an empty page
}

QWidget* SharedLinksPage::linkRow(const Video& video, QWidget* parent) {
    auto* card = new VCard({.radius = 12}, parent);
    card->setObjectName(QStringLiteral("hub.shared.link"));
    card->setAccessibleName(video.title);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("link"), 16, VColor::violet, card));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(video.title, {.size = 13, .weight = QFont::DemiBold}, card));
    texts->addWidget(new VLabel(linkDetails(video, true), {.size = 11.5, .color = VColor::faint}, card));
    if (!video.reactions.orderedCounts().isEmpty()) {
        texts->addSpacing(3);
        texts->addWidget(reactionsStrip(video, card));
    }
    row->addLayout(texts, 1);
    QToolButton* copy = makeIconToolButton(QStringLiteral("square.on.square"), tr("Copy link"), tr("Copy link"), card);
    connect(copy, &QAbstractButton::clicked, this, [this, video] {
        if (hooks_.copy) hooks_.copy(video.url.toString(QUrl::FullyEncoded));
    });
    QToolButton* open = makeIconToolButton(QStringLiteral("globe"), tr("Open"), tr("Open in browser"), card);
    connect(open, &QAbstractButton::clicked, this, [this, video] {
        if (hooks_.open && isWebLink(video.url)) hooks_.open(video.url);
    });
    QToolButton* remove = makeIconToolButton(QStringLiteral("trash"), tr("Delete link and video"), tr("Delete link"), card);
    connect(remove, &QAbstractButton::clicked, this, [this, video] {
        if (!hooks_.confirmDelete ||
            !hooks_.confirmDelete(tr("Delete “%1”?").arg(video.title),
                                  tr("The link stops working for everyone and the uploaded video is deleted. Your "
                                     "project on this computer is kept.")))
            return;
        links_.remove(video);
    });
    row->addWidget(copy);
    row->addWidget(open);
    row->addWidget(remove);
    return card;
}

QWidget* SharedLinksPage::reactionsStrip(const Video& video, QWidget* parent) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("hub.shared.reactions"));
    strip->setAccessibleName(tr("Reactions"));
    auto* flow = new VFlowLayout(4, strip);
    for (const auto& [key, count] : video.reactions.orderedCounts()) {
        auto* tag = new VTag(Reactions::emoji(key).value_or(QStringLiteral("?")) + QLatin1Char(' ') +
                                 QString::number(count),
                             strip);
        //: A screen reader's name of one kind's count on a shared link, e.g. 3 party reactions
        tag->setAccessibleName(tr("%1 %2 reactions").arg(count).arg(Reactions::spokenName(key)));
        flow->addWidget(tag);
    }
    const QList<Reactions::Moment> moments = video.reactions.orderedMoments();
    for (const Reactions::Moment& moment : moments.mid(0, kShownMoments)) {
        QString text = Reactions::emoji(moment.emoji).value_or(QStringLiteral("?")) + QLatin1Char(' ') +
                       clockText(moment.atSeconds);
        if (moment.count >= 2) text += QStringLiteral(" ×%1").arg(moment.count);
        auto* tag = new VTag(text, strip);
        //: A screen reader's name of reactions at a moment of a shared video, e.g. 3 party reactions at 0:42
        tag->setAccessibleName(tr("%1 %2 reactions at %3")
                                   .arg(moment.count)
                                   .arg(Reactions::spokenName(moment.emoji), clockText(moment.atSeconds)));
        flow->addWidget(tag);
    }
    if (moments.size() > kShownMoments)
        flow->addWidget(new VLabel(tr("%1 more moments").arg(moments.size() - kShownMoments),
                                   {.size = 11, .color = VColor::faint}, strip));
    return strip;
}

} // namespace vistrel
