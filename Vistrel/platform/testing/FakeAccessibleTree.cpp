#include "Vistrel/platform/testing/FakeAccessibleTree.h"

namespace vistrel {

namespace {

class FakeNode final : public AccessibleTree::Node {
public:
    FakeNode(FakeAccessibleTree::Element element, std::atomic<int>& visited)
        : m_element(std::move(element)), m_visited(visited) {}

    QStringList texts() override {
        ++m_visited;
        return m_element.texts;
    }
    std::optional<QRectF> frame() override { return m_element.frame; }
    std::vector<std::unique_ptr<Node>> children() override {
        std::vector<std::unique_ptr<Node>> result;
        for (const FakeAccessibleTree::Element& child : m_element.children)
            result.push_back(std::make_unique<FakeNode>(child, m_visited));
        return result;
    }

private:
    FakeAccessibleTree::Element m_element;
    std::atomic<int>& m_visited;
};

} // namespace

std::unique_ptr<AccessibleTree::Node> FakeAccessibleTree::application(qint64 processID) {
    std::lock_guard lock(m_mutex);
    const auto found = m_applications.constFind(processID);
    if (found == m_applications.cend()) return nullptr;
    return std::make_unique<FakeNode>(*found, m_visited);
}

void FakeAccessibleTree::setApplication(qint64 processID, Element root) {
    std::lock_guard lock(m_mutex);
    m_applications.insert(processID, std::move(root));
}

} // namespace vistrel
