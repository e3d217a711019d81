#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Airline;
class BuildableConfiguration;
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
    // TODO(hangar): InitSkin, InitLivery with its banner, and UIAircraftRewardDetail.

private:
    Ref<Text> _title, _description;
    Ref<Image> _icon;
    Ref<SceneObject> _temporaryDisplay;
};

}  // namespace paxhaven
