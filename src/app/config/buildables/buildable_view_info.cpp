/*
 * Chooses which skin a buildable shows, from the airport's default or the buildable's own, the
 * configured list and the skins added at run time. The lookups by id or event search the merged
 * list that GetSkins builds afresh on each call, so a skin added through AddRemoteSkin is found
 * from then on. CheckContent looks at the name alone.
 */
#include "app/config/buildables/buildable_view_info.h"

#include "airlines/liveries/buildable_skin.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "liveops/events/live_event_data.h"

namespace paxhaven {

// _remoteSkins is left out, as it is filled through AddRemoteSkin.
REFLECT(BuildableViewInfo, _nameKey, _defaultSkin, _skins);

Ref<BuildableSkin> BuildableViewInfo::GetDefaultSkinForAirport(const Ref<AirportData>& airport) const {
    // Returns before airport is dereferenced when GetDefaultSkinForCurrentAirport passes an empty
    // one.
    if (!Airport::Loaded()) return _defaultSkin;
    for (const Ref<BuildableSkin>& skin : airport->DefaultBuildableSkins()) {
        if (skin->GetBuildableView()->Id() == Id()) return skin;
    }
    if (!_defaultSkin) Log::Error(fmt::format("Could not find default skin for buildable with view id {}.", Id()));
    return _defaultSkin;
}

Ref<BuildableSkin> BuildableViewInfo::GetDefaultSkinForCurrentAirport() const {
    return GetDefaultSkinForAirport(Airport::Loaded());
}

Ref<Sprite> BuildableViewInfo::GetInitialMiniatureForCurrentAirport() const {
    const Ref<BuildableSkin> skin = GetDefaultSkinForCurrentAirport();
    return skin ? skin->Miniature() : nullptr;
}

std::vector<Ref<BuildableSkin>> BuildableViewInfo::GetSkins() const {
    std::vector<Ref<BuildableSkin>> skins;
    const auto add = [&](const Ref<BuildableSkin>& skin) {
        // Drops empty entries and repeats, so a default that is also listed in _skins appears
        // once, in front.
        if (skin && std::ranges::count(skins, skin) == 0) skins.push_back(skin);
    };
    add(GetDefaultSkinForCurrentAirport());
    std::ranges::for_each(_skins, add);
    std::ranges::for_each(_remoteSkins, add);
    return skins;
}

Ref<BuildableSkin> BuildableViewInfo::GetSkinByEventId(std::string_view eventId) const {
    for (const Ref<BuildableSkin>& skin : GetSkins())
        if (skin->IsEventContent() && skin->Event() && skin->Event()->Id() == eventId) return skin;
    return nullptr;
}

Ref<BuildableSkin> BuildableViewInfo::GetSkinOrDefault(std::string_view skinId) const {
    const std::vector<Ref<BuildableSkin>> skins = GetSkins();
    const Ref<BuildableSkin> skin = FindById(skins, skinId);
    // The condition groups as (skin || skins.empty()), so an unknown id gives the first skin and
    // an empty list gives an empty result.
    return skin || skins.empty() ? skin : skins.front();
}

Ref<BuildableSkin> BuildableViewInfo::GetAvailableSkin(std::string_view skinId) const {
    const Ref<BuildableSkin> skin = GetSkinOrDefault(skinId);
    if (!skin)
        Log::Error(fmt::format("Could not find skin {} or default skin for buildable with view {}", skinId, Id()));
    // A skin was found at this point, so GetSkins has at least one entry for front to return.
    return !skin || BuildableSkinExtensions::IsAvailable(*skin) ? skin : GetSkins().front();
}

void BuildableViewInfo::CheckContent(ContentCheck& check) const {
    check.Require(Translations::Find(_nameKey).has_value(), "the name has no text");
}

}  // namespace paxhaven
