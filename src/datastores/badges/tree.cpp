/*
 * Stores the shape of paths as nested nodes that own their children by value. Adding and finding
 * walk down from the root one key at a time, and each node keeps its full path, so leaves can be
 * listed without joining keys again.
 */
#include "datastores/badges/tree.h"

#include "datastores/badges/configuration.h"

namespace paxhaven::badges {

const Tree::Node* Tree::Node::Child(std::string_view childKey) const {
    const auto found = std::ranges::find(children, childKey, &Node::key);
    return found == children.end() ? nullptr : &*found;
}

Tree::Node& Tree::Node::GetOrAdd(const std::string& childKey) {
    // The cast is sound because this method is not const, so the child found is not const either.
    if (const Node* child = Child(childKey)) return const_cast<Node&>(*child);
    children.push_back(
        {childKey,
         path.empty() ? childKey : fmt::format("{}{}{}", path, NotificationBadgeConfiguration::Separator, childKey)});
    // Valid until this vector grows again. Add moves straight down from it and keeps no reference
    // to a sibling.
    return children.back();
}

void Tree::Node::GetAllLeafPaths(std::vector<std::string>& paths) const {
    // A root without children counts as a leaf too and yields the empty path.
    if (children.empty()) paths.push_back(path);
    for (const Node& child : children) child.GetAllLeafPaths(paths);
}

void Tree::Add(Keys keys) {
    Node* node = &_root;
    for (const std::string& key : keys) node = &node->GetOrAdd(key);
}

void Tree::Remove(Keys keys) {
    // The root has no parent to be erased from, and taking one key off an empty span would be out
    // of range.
    if (keys.empty()) return;
    if (auto* parent = const_cast<Node*>(Find(keys.first(keys.size() - 1)))) {
        std::erase_if(parent->children, [&keys](const Node& child) { return child.key == keys.back(); });
    }
}

std::vector<std::string> Tree::GetAllPathContainingThisSubPath(Keys keys) const {
    std::vector<std::string> paths;
    if (const Node* node = Find(keys)) node->GetAllLeafPaths(paths);
    return paths;
}

const Tree::Node* Tree::Find(Keys keys) const {
    const Node* node = &_root;
    // Stops at the first key that is missing, which leaves a null node as the result.
    for (auto key = keys.begin(); node && key != keys.end(); ++key) node = node->Child(*key);
    return node;
}

}  // namespace paxhaven::badges
