/*
 * Registers the appliers for content and holds the bodies that are more than a single setter call.
 */
#include "ui/framework/binding/appliers.h"

namespace paxhaven {

REFLECT(ButtonEngineActionApplier);
REFLECT(SceneObjectActiveApplier, _selector, _negate, OPTIONAL(_customTargetSceneObject));
REFLECT(ImageColorApplier);
REFLECT(ImageEnableApplier);
REFLECT(ImageFillValueApplier);
REFLECT(ImageMaterialApplier);
REFLECT(SpriteApplier);
REFLECT(TextApplier);
REFLECT(TextColorApplier);
REFLECT(TextFontSizeApplier);

void ButtonEngineActionApplier::ApplyDataOnView(const Action& value) {
    // The previous listener goes first, so an empty action leaves none behind.
    _listener.Dispose();
    if (!value) return;
    _listener = View()->OnClick().Subscribe([this, value] {
        if (IsAlive()) value();
    });
}

void SceneObjectActiveApplier::ApplyDataOnView(const bool& value) {
    SceneObject& target = _customTargetSceneObject.IsSet() ? *_customTargetSceneObject : GetSceneObject();
    // With _negate set, a value of true hides the target and false shows it.
    target.SetActive(value != _negate);
}

void SceneObjectActiveApplier::CheckContent(ContentCheck& check) const {
    check.Require(!_applyOnEnable, "it must go on listening while its object is inactive");
}

}  // namespace paxhaven
