#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

class GeneralAviationRamp;
class Ramp;

// How an airport fits its ramps to its apron. The two bases change nothing, which suits Faro and Madeira.

class GeneralAviationRampOnPlace : public Asset {
    REFLECTED(GeneralAviationRampOnPlace, Asset);

public:
    virtual void OnPlace(GeneralAviationRamp&) const {}
};

class HaulRampOnAddToGameEngine : public Asset {
    REFLECTED(HaulRampOnAddToGameEngine, Asset);

public:
    virtual void OnAddToGameEngine(Ramp&) const {}
};

/// Mirrors the ramp's paths to suit the side from which aircraft come.
class GeneralAviationRampOnPlaceBeauvais final : public GeneralAviationRampOnPlace {
    REFLECTED(GeneralAviationRampOnPlaceBeauvais, GeneralAviationRampOnPlace);

public:
    void OnPlace(GeneralAviationRamp& ramp) const override;
};

/// Every ramp lies on a taxilane.
class HaulRampOnAddToGameEngineBeauvais final : public HaulRampOnAddToGameEngine {
    REFLECTED(HaulRampOnAddToGameEngineBeauvais, HaulRampOnAddToGameEngine);

public:
    void OnAddToGameEngine(Ramp& ramp) const override;
};

}  // namespace paxhaven
