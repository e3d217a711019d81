/*
 * Finds the recipes behind sound events and fills their layers from them. The address of a recipe
 * also loads as an event of one layer, and CheckContent reports a layer whose recipe is not found.
 */
#include "engine/audio/sound_event.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

std::optional<std::filesystem::path> FindRecipe(const std::string& sound) {
    return ContentFolders::Find(sound + ".sound.yaml");
}

Ref<Asset> LoadRecipeAsEvent(const std::string& address) {
    if (!FindRecipe(address)) return nullptr;
    SoundLayer layer;
    layer.sound = address;
    // This layer is built in code, so the step that reads its recipe is called by hand.
    layer.OnFieldsRead();
    return Assets::Create<SoundEvent>(address, std::move(layer));
}

const AssetLoader recipeLoader(typeid(SoundEvent), &LoadRecipeAsEvent);

}  // namespace

REFLECT(SoundLayer, sound, volume, volumeBy);
REFLECT(SoundEvent, _layers, _fade, _volumeByDistance);
REFLECT(SoundBank, _events);
REFLECT(SoundParameterRange, minimum, maximum);
REFLECT(GlobalSoundParameters, _ranges);

void SoundLayer::OnFieldsRead() {
    const auto recipeFile = FindRecipe(sound);
    // Without a recipe the layer keeps its defaults: no file, no duration and no loop.
    if (!recipeFile) return;
    const auto recipe = YamlDocument::Load(*recipeFile);
    volumeControl = recipe->Root().value("volumeControl", "");
    duration = recipe->Root().value("duration", 0.0F);
    loop = recipe->Root().value("loop", false);
    file = ContentFolders::Find(sound + ".wav").value_or("");
}

void SoundLayer::CheckContent(ContentCheck& check) const {
    check.Require(FindRecipe(sound).has_value(), "no sound is called \"" + sound + "\"");
}

float SoundEvent::Duration() const {
    float duration = 0;
    for (const SoundLayer& layer : _layers) {
        // One looping layer decides for the whole event; otherwise the longest counts, so 0.4 and
        // 1.2 seconds give 1.2.
        if (layer.loop) return std::numeric_limits<float>::infinity();
        duration = std::max(duration, layer.duration);
    }
    return duration;
}

}  // namespace paxhaven
