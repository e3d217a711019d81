#pragma once

#include "app/config/aircraft/haul_type.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class BuildableConfiguration;
class BuildableSkin;
class Livery;
class CurrencyInfo;
class Image;
class Reward;
class Sprite;
class Text;
class VehicleInfo;

/// One line of a reward popup.
class UIRewardDetail final : public Behaviour {
    REFLECTED(UIRewardDetail, Behaviour);

public:
    void Init(const std::string& title, const std::string& description, const Ref<Sprite>& icon,
              bool isTemporary = false);
    void InitCurrency(const CurrencyInfo& currency, std::int64_t count);
    void InitExperience(const Reward& experience, std::int64_t count);
    void InitWorker(bool isDeliverer, bool isTemporary, int count, TimeSpan duration);
    void InitBuildable(const BuildableConfiguration& buildable);
    void InitAirline(const Airline& airline);
    void InitAirlinePassRank(const Airline& airline, int amount);
    void InitAirlinePassExtraSegment(const Airline& airline, int amount);
    void InitTerminalExpansion();
    void InitVehicle(const VehicleInfo& vehicle);
    void InitSkin(const BuildableSkin& skin);
    /// Also shows the livery's picture as a banner once it has arrived.
    void InitLivery(const Livery& livery);

private:
    Ref<Image> _bannerImage;
    Ref<Text> _title, _description;
    Ref<Image> _icon;
    Ref<SceneObject> _temporaryDisplay;
    Subscription _bannerLoad;
};

/// One model that a reward brings, in the colours of the airline that flies it.
class UIAircraftRewardDetail final : public Behaviour {
    REFLECTED(UIAircraftRewardDetail, Behaviour);

public:
    void Init(const AircraftModel& model, const Airline& airline);
    /// Empty for general aviation.
    static std::string GetHaulText(HaulType haul);

private:
    Ref<Image> _aircraftImage, _haulIcon;
    Ref<Text> _haul, _aircraftName;
};

}  // namespace paxhaven
