/*
 * Finds sprites either inside a named sheet or directly by address. Sheets go through SheetNamed,
 * which keeps each one it finds in a shared map; PreloadSheets fills that map early, but no lookup
 * depends on its having run. The direct lookups ask Assets each time and keep nothing here.
 */
#include "ui/shell/assets/sprite_loader.h"

#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reactive/timers.h"

namespace paxhaven {

namespace {

// The transparent comparator lets find take a string_view without building a string.
Static<std::map<std::string, Ref<SpriteSheet>, std::less<>>> sheets;

/// A sheet that is wanted before the preloading, as by the loading screen, is loaded then.
Ref<SpriteSheet> SheetNamed(std::string_view name) {
    if (const auto known = sheets->find(name); known != sheets->end()) return known->second;
    const Ref<SpriteSheet> sheet = Assets::Find<SpriteSheet>(name);
    // Only a sheet that was found is kept, so a missing one is looked for again at the next
    // request.
    if (sheet) sheets->emplace(name, sheet);
    return sheet;
}

}  // namespace

Task<> SpriteLoader::PreloadSheets() {
    co_await NextFrame();
    // The results are dropped, as the call is made to fill the map.
    for (const std::string& name : SpriteSheet::NamesWithLabel("SpriteSheet")) SheetNamed(name);
}

Ref<Sprite> SpriteLoader::LoadFromSheet(std::string_view address, std::string_view sheetName) {
    if (address.empty()) return nullptr;
    // A sprite missing from a sheet that exists is not logged here.
    if (const Ref<SpriteSheet> sheet = SheetNamed(sheetName)) return sheet->GetSprite(address);
    Log::Error(fmt::format("[SpriteLoader] No sprite sheet named {}!", sheetName));
    return nullptr;
}

Ref<Sprite> SpriteLoader::LoadFromSheet(const AssetReference<Sprite>& reference) {
    return reference.IsSet() ? Assets::Find<Sprite>(reference.Address()) : nullptr;
}

Ref<Sprite> SpriteLoader::Load(std::string_view spriteId) {
    if (spriteId.empty()) return nullptr;
    const Ref<Sprite> sprite = Assets::Find<Sprite>(spriteId);
    if (!sprite) Log::Error(fmt::format("[SpriteLoader] No sprite found at address {}!", spriteId));
    return sprite;
}

Ref<Sprite> SpriteLoader::Load(std::string_view spriteId, const std::string& label) {
    if (spriteId.empty()) return nullptr;
    const Ref<Sprite> sprite = Assets::Find<Sprite>(spriteId, {label});
    if (!sprite)
        Log::Error(fmt::format("[SpriteLoader] No sprite found at address {} with label {}!", spriteId, label));
    return sprite;
}

Ref<Sprite> SpriteLoader::LoadSingle(const AssetReference<Sprite>& reference) {
    // The lookup itself is silent, so the error is logged here, for an unset reference as well as
    // for a missing sprite.
    const Ref<Sprite> sprite = LoadFromSheet(reference);
    if (!sprite) Log::Error(fmt::format("Couldn't load sprite with address {}!", reference.Address()));
    return sprite;
}

}  // namespace paxhaven
