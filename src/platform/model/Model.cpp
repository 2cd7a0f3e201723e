/*
 * Lookups in a model whose nodes refer to each other by index. Paths are built by climbing
 * parents, names are found by walking down from the roots.
 */
#include "platform/model/Model.h"

namespace engine {

std::string Model::NodePath(int node) const {
    std::string path;
    // Ends above a root, whose parent is -1; an index out of range gives an empty path.
    for (int n = node; n >= 0 && static_cast<std::size_t>(n) < nodes.size();
         n = nodes[static_cast<std::size_t>(n)].parent)
        path = path.empty() ? nodes[static_cast<std::size_t>(n)].name
                            : nodes[static_cast<std::size_t>(n)].name + "/" + path;
    return path;
}

int Model::FindNode(std::string_view name) const {
    // A stack filled in reverse, here and for the children, pops the first entry first: parents
    // before children, siblings in order.
    std::vector<int> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const int n = pending.back();
        pending.pop_back();
        const ModelNode& node = nodes[static_cast<std::size_t>(n)];
        if (node.name == name)
            return n;
        pending.insert(pending.end(), node.children.rbegin(), node.children.rend());
    }
    return -1;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    for (const AnimationClipPtr& clip : clips)
        if (clip->name() == name)
            return clip.get();
    return nullptr;
}

}  // namespace engine
