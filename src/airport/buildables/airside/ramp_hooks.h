#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

class GeneralAviationRamp;
class Ramp;

// How an airport fits its ramps to its apron. Each airport's apron names one of each.

class GeneralAviationRampOnPlace : public Asset {
    REFLECTED(GeneralAviationRampOnPlace, Asset);

public:
    virtual void OnPlace(GeneralAviationRamp& ramp) const = 0;
};

class HaulRampOnAddToGameEngine : public Asset {
    REFLECTED(HaulRampOnAddToGameEngine, Asset);

public:
    virtual void OnAddToGameEngine(Ramp& ramp) const = 0;
};

/// Its light ramps keep their paths as they are built.
class GeneralAviationRampOnPlaceFaro final : public GeneralAviationRampOnPlace {
    REFLECTED(GeneralAviationRampOnPlaceFaro, GeneralAviationRampOnPlace);

public:
    void OnPlace(GeneralAviationRamp&) const override {}
};

/// Its light ramps keep their paths as they are built.
class GeneralAviationRampOnPlaceMadeira final : public GeneralAviationRampOnPlace {
    REFLECTED(GeneralAviationRampOnPlaceMadeira, GeneralAviationRampOnPlace);

public:
    void OnPlace(GeneralAviationRamp&) const override {}
};

/// A ramp lies on a taxilane only where its place says so.
class HaulRampOnAddToGameEngineFaro final : public HaulRampOnAddToGameEngine {
    REFLECTED(HaulRampOnAddToGameEngineFaro, HaulRampOnAddToGameEngine);

public:
    void OnAddToGameEngine(Ramp&) const override {}
};

/// A ramp lies on a taxilane only where its place says so.
class HaulRampOnAddToGameEngineMadeira final : public HaulRampOnAddToGameEngine {
    REFLECTED(HaulRampOnAddToGameEngineMadeira, HaulRampOnAddToGameEngine);

public:
    void OnAddToGameEngine(Ramp&) const override {}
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
