#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class AirportData;
class BuildableSkin;
class Sprite;

/// A buildable's name and looks. An airport may give it a default skin of its own.
class BuildableViewInfo final : public ServerUpdatableConfig {
    REFLECTED(BuildableViewInfo, ServerUpdatableConfig);

public:
    const std::string& NameKey() const { return _nameKey; }

    /// Its own default where the airport names none, and while no airport is loaded.
    Ref<BuildableSkin> GetDefaultSkinForAirport(const Ref<AirportData>& airport) const;
    Ref<BuildableSkin> GetDefaultSkinForCurrentAirport() const;
    Ref<Sprite> GetInitialMiniatureForCurrentAirport() const;
    /// The current airport's default comes first.
    std::vector<Ref<BuildableSkin>> GetSkins() const;
    Ref<BuildableSkin> GetSkinOrDefault(std::string_view skinId) const;
    /// The default also stands in for one that the player cannot have now.
    Ref<BuildableSkin> GetAvailableSkin(std::string_view skinId) const;
    void AddRemoteSkin(const Ref<BuildableSkin>& skin) { _remoteSkins.push_back(skin); }
    /// The first of GetSkins that belongs to the event; empty when none does.
    Ref<BuildableSkin> GetSkinByEventId(std::string_view eventId) const;

private:
    void CheckContent(ContentCheck& check) const override;

    std::string _nameKey;
    Ref<BuildableSkin> _defaultSkin;
    std::vector<Ref<BuildableSkin>> _skins, _remoteSkins;
};

}  // namespace paxhaven
