// The privacy scan of ShotEditorModel: private items found in the captured picture, which no
// redaction covers yet, and blurring them all as one step.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/support/BackgroundTask.h"
#include "Vistrel/support/ListText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace vistrel {

namespace {
// Whether `box` holds `finding` to within 0.002 on every side; NaN anywhere does not.
bool covers(const NRect& box, const NRect& finding) {
    constexpr double slack = 0.002;
    return finding.x + slack >= box.x && finding.y + slack >= box.y &&
           box.x + box.width >= finding.x + finding.width - slack &&
           box.y + box.height >= finding.y + finding.height - slack;
}
} // namespace

PIIDetector::Kinds ShotEditorModel::defaultPrivacyKinds() {
    using K = PIIDetector::Kind;
    return {K::email, K::phone, K::card, K::secret, K::iban, K::face};
}

PIIDetector::Kinds ShotEditorModel::storedPrivacyKinds() const {
    const std::optional<QString> stored = services_.settings ? services_.settings->text(privacyKindsKey) : std::nullopt;
    if (!stored) return defaultPrivacyKinds();
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isArray()) return defaultPrivacyKinds();
    PIIDetector::Kinds kinds;
    for (const QJsonValue& value : document.array())
        if (const auto kind = PIIDetector::kindFromRawValue(value.toString()); kind && value.isString()) kinds.insert(*kind);
    return kinds;
}

void ShotEditorModel::setPrivacyKinds(const PIIDetector::Kinds& kinds) {
    if (kinds == privacyKinds_) return;
    privacyKinds_ = kinds;
    QStringList names;
    for (PIIDetector::Kind kind : kinds) names.append(PIIDetector::rawValue(kind));
    names.sort();
    if (services_.settings)
        services_.settings->setText(privacyKindsKey,
                                    QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact)));
    emit changed();
    if (original_) scanForPrivateItems();
}

void ShotEditorModel::scanForPrivateItems() {
    privacy_.reset();
    emit privacyChanged();
    // A picture that never loaded ends the scan at once with nothing found, so nothing waits on it.
    if (!original_ || !services_.findPrivateData) {
        privacy_ = std::vector<PrivacyFinding>{};
        emit privacyChanged();
        return;
    }
    const PIIDetector::Kinds kinds = privacyKinds_;
    const QImage image = *original_;
    const auto find = services_.findPrivateData;
    runInBackground<std::vector<ImageFinding>>(
        this, [find, image, kinds] { return find(image, kinds); },
        [this, kinds](std::vector<ImageFinding> found) {
            if (closed_ || kinds != privacyKinds_) return;
            std::vector<PrivacyFinding> findings;
            for (const ImageFinding& item : found)
                findings.push_back({QUuid::createUuid(), item.kind, item.text, item.maskedText(), item.rect});
            privacy_ = std::move(findings);
            emit privacyChanged();
            emit changed();
        });
}

std::vector<ShotEditorModel::PrivacyFinding> ShotEditorModel::unblurredFindings() const {
    if (!privacy_) return {};
    std::vector<NRect> boxes;
    for (const ShotAnnotation& mark : shot_.annotations)
        if (mark.kind.isRedaction()) boxes.push_back(mark.rect);
    std::vector<PrivacyFinding> open;
    for (const PrivacyFinding& finding : *privacy_)
        if (std::none_of(boxes.begin(), boxes.end(), [&finding](const NRect& box) { return covers(box, finding.rect); }))
            open.push_back(finding);
    return open;
}

void ShotEditorModel::blurAllPrivate(const std::optional<std::vector<PrivacyFinding>>& findings) {
    const std::vector<PrivacyFinding> chosen = findings ? *findings : unblurredFindings();
    if (chosen.empty()) return;
    const QSizeF margin = normalizedSize(QSizeF(3, 3));
    std::vector<ShotAnnotation> marks;
    for (const PrivacyFinding& finding : chosen) {
        const NRect& f = finding.rect;
        marks.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::blur,
                                             {f.x - margin.width(), f.y - margin.height(), f.width + 2 * margin.width(),
                                              f.height + 2 * margin.height()}));
    }
    if (refuse()) return;
    stepWithoutMerging(tr("Blur anything private"), [&marks](Shot& shot) {
        shot.annotations.insert(shot.annotations.end(), marks.begin(), marks.end());
    });
    setMessage(tr("Blurred %n items that looked private. One Undo reverses it.", nullptr, int(marks.size())));
}

QString ShotEditorModel::privacySummary(const std::vector<PrivacyFinding>& findings) const {
    std::vector<PIIDetector::Kind> kinds;
    for (const PrivacyFinding& finding : findings)
        if (std::find(kinds.begin(), kinds.end(), finding.kind) == kinds.end()) kinds.push_back(finding.kind);
    QStringList phrases;
    for (PIIDetector::Kind kind : kinds) phrases.append(PIIDetector::phrase(kind));
    return tr("This shot shows %1.").arg(conjunctionList(phrases));
}

} // namespace vistrel
