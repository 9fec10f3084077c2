#include "Vistrel/design/controls/VTagFlow.h"

#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VTag.h"

namespace vistrel {

VTagFlow::VTagFlow(const QStringList& tags, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tag.flow"));
    new VFlowLayout(4, this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setTags(tags);
}

void VTagFlow::setTags(const QStringList& tags) {
    QStringList unique = tags;
    unique.removeDuplicates();
    if (unique == tags_) return;
    tags_ = unique;
    qDeleteAll(findChildren<VTag*>(QString(), Qt::FindDirectChildrenOnly));
    for (const QString& tag : tags_) layout()->addWidget(new VTag(tag, this));
}

} // namespace vistrel
