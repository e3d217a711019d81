/*
 * Moves each by-value argument into its field, so the strings, references and callable of a pin
 * are not copied a second time while the model is being built.
 */
#include "progression/pins/pin_model.h"

#include "engine/art/sprite.h"
#include "engine/render/material.h"

namespace paxhaven {

PinModel::PinModel(int flowId, std::string path, std::string targetId, Ref<Material> backgroundMaterial,
                   Ref<Sprite> icon, PinTap actionOnTap, std::optional<std::string> actionPayload)
    : _flowId(flowId),
      _path(std::move(path)),
      _targetId(std::move(targetId)),
      _backgroundMaterial(std::move(backgroundMaterial)),
      _icon(std::move(icon)),
      _actionOnTap(std::move(actionOnTap)),
      _actionPayload(std::move(actionPayload)) {}

}  // namespace paxhaven
