/*
 * Turns names into small ids through one locked table: a new name takes the next number, and a
 * known one finds its old number again.
 */
#include "engine/render/shader_property.h"

#include <mutex>

namespace paxhaven {
namespace {

// Constants hold ids across a restart of the game, so this is no Static.
struct NameTable {
    std::mutex mutex;
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    if (name == "_MainTexture") name = "_MainTex";
    if (name == "_BaseColor" || name == "_MainColor") name = "_Color";

    NameTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    auto found = table.ids.find(name);
    if (found == table.ids.end()) {
        const int id = static_cast<int>(table.names.size());
        // The key views the string held in the deque, not the caller's, which may soon be gone.
        // Growing a deque at its end moves no element, so the keys stay valid.
        found = table.ids.emplace(table.names.emplace_back(name), id).first;
    }
    _id = found->second;
}

const std::string& ShaderProperty::Name() const {
    const std::scoped_lock lock(Table().mutex);
    return Table().names[_id];
}

}  // namespace paxhaven
