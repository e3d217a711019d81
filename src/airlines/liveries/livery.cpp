#include "airlines/liveries/livery.h"

#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "engine/art/sprite.h"

namespace paxhaven {

REFLECT(LiveryType, _aircraftLiveryType);
REFLECT(Livery, _aircraftModelReference, _paint, _sprite2DReference, _sprite3DReference, _liveryButtonUrl, _liveryType);

Ref<AircraftModel> Livery::GetAircraftModel() const {
    return _aircraftModelReference.GetOrLoad();
}

std::string Livery::AirlineId() const {
    return GetAirline() ? GetAirline()->Id() : "";
}

Ref<Sprite> Livery::Sprite2D() const {
    return _sprite2DReference.GetOrLoad();
}

Ref<Sprite> Livery::Sprite3D() const {
    return _sprite3DReference.GetOrLoad();
}

std::string Livery::LiveryButtonUrl() const {
    return BucketImageUrl("livery", _liveryButtonUrl);
}

}  // namespace paxhaven
