#include "Vistrel/platform/testing/FakeAccessibleTree.h"

namespace vistrel {

namespace {

class FakeNode final : public AccessibleTree::Node {
public:
    FakeNode(FakeAccessibleTree::Element element, std::atomic<int>& visited)
        : element_(std::move(element)), visited_(visited) {}

    QStringList texts() override {
        ++visited_;
        return element_.texts;
    }
    std::optional<QRectF> frame() override { return element_.frame; }
    std::vector<std::unique_ptr<Node>> children() override {
        std::vector<std::unique_ptr<Node>> result;
        for (const FakeAccessibleTree::Element& child : element_.children)
            result.push_back(std::make_unique<FakeNode>(child, visited_));
        return result;
    }

private:
    FakeAccessibleTree::Element element_;
    std::atomic<int>& visited_;
};

} // namespace

std::unique_ptr<AccessibleTree::Node> FakeAccessibleTree::application(qint64 processID) {
    std::lock_guard lock(mutex_);
    const auto found = applications_.constFind(processID);
    if (found == applications_.cend()) return nullptr;
    return std::make_unique<FakeNode>(*found, visited_);
}

void FakeAccessibleTree::setApplication(qint64 processID, Element root) {
    std::lock_guard lock(mutex_);
    applications_.insert(processID, std::move(root));
}

} // namespace vistrel
