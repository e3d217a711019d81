/*
 * Collects callbacks as DrawHook objects are constructed, and runs those of one stage in the order
 * they were added.
 */
#include "engine/render/draw_hook.h"

#include "engine/core/log.h"
#include "engine/render/gl/gl_state.h"

namespace paxhaven {
namespace {

std::vector<std::pair<DrawStage, DrawHook::Callback>>& Hooks() {
    // Made on the first call, so that hooks constructed during the static initialisation of other
    // files find it ready.
    static std::vector<std::pair<DrawStage, DrawHook::Callback>> hooks;
    return hooks;
}

}  // namespace

DrawHook::DrawHook(DrawStage stage, Callback callback) {
    Hooks().emplace_back(stage, std::move(callback));
}

void DrawHook::Run(DrawStage stage, const DrawContext& context) {
    for (const auto& hook : Hooks()) {
        if (hook.first != stage) continue;
        // Applied anew for each hook, as the one before may have changed it.
        GlState{.blend = true, .depthTest = stage == DrawStage::World}.Apply();
        RunGuarded([&] { hook.second(context); }, "drawing");
    }
}

}  // namespace paxhaven
