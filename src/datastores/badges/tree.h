#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paxhaven::badges {

/// The shape of a badge tree: nodes addressed by their keys from the top. A node without children is a leaf.
class Tree {
public:
    using Keys = std::span<const std::string>;

    /// Makes every missing node on the way.
    void Add(Keys keys);
    /// True for no keys, which address the root.
    bool Contains(Keys keys) const { return Find(keys) != nullptr; }
    /// Drops the node and all beneath it. Its ancestors stay, even when left without children.
    void Remove(Keys keys);
    void Clear() { _root.children.clear(); }

    /// The paths of the leaves at or beneath a node, depth first in the order of their making.
    std::vector<std::string> GetAllPathContainingThisSubPath(Keys keys) const;

private:
    struct Node {
        std::string key;
        std::string path;
        std::vector<Node> children;

        const Node* Child(std::string_view childKey) const;
        Node& GetOrAdd(const std::string& childKey);
        void GetAllLeafPaths(std::vector<std::string>& paths) const;
    };

    const Node* Find(Keys keys) const;

    Node _root;
};

}  // namespace paxhaven::badges
