/*
 * Puts the values picked by selectors onto buttons, images, texts and scene objects. For each
 * model, the base class calls Select, switches the view on or off, and then calls ApplyDataOnView,
 * which is mostly one setter here. That last call comes without a model too, carrying the type's
 * default value.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/binding/applier.h"

namespace paxhaven {

/// A click runs the model's action, and only the present model's.
class ButtonEngineActionApplier : public SelectorApplier<Action, Button> {
    REFLECTED(ButtonEngineActionApplier, SelectorApplier);

    void ApplyDataOnView(const Action& value) override;

    // The click subscription of the present model; a new value replaces it.
    Subscription _listener;
};

// It drives a whole object and not a component, so it builds on Applier directly and has no view
// to switch off.
class SceneObjectActiveApplier : public Applier<bool> {
    REFLECTED(SceneObjectActiveApplier, ApplierBase);

public:
    // Were it connected only while enabled, switching off its own object would end the connection,
    // and no later value could bring the object back.
    SceneObjectActiveApplier() { _applyOnEnable = false; }
    void CheckContent(ContentCheck& check) const override;

private:
    bool Select(const AnyModel& model) override { return _selector.Select(model); }
    void ApplyDataOnView(const bool& value) override;

    BoolSelector _selector;
    bool _negate = false;
    /// By default its own object.
    Ref<SceneObject> _customTargetSceneObject;
};

class ImageColorApplier : public SelectorApplier<Color, Image> {
    REFLECTED(ImageColorApplier, SelectorApplier);

protected:
    void ApplyDataOnView(const Color& value) override { View()->SetColor(value); }
};

class ImageEnableApplier : public SelectorApplier<bool, Image> {
    REFLECTED(ImageEnableApplier, SelectorApplier);

protected:
    void OnCreate() override { View()->SetEnabled(false); }
    // This runs after the base class has enabled the image for having a model, so a value of false
    // has the last word.
    void ApplyDataOnView(const bool& value) override { View()->SetEnabled(value); }
};

class ImageFillValueApplier : public SelectorApplier<float, Image> {
    REFLECTED(ImageFillValueApplier, SelectorApplier);

protected:
    void OnCreate() override { View()->SetFillAmount(0); }
    // A fill of 0 still counts as data: the image stays enabled, only empty.
    void ApplyDataOnView(const float& value) override { View()->SetFillAmount(value); }
};

class ImageMaterialApplier : public SelectorApplier<Ref<Material>, Image> {
    REFLECTED(ImageMaterialApplier, SelectorApplier);

protected:
    void ApplyDataOnView(const Ref<Material>& value) override { View()->SetMaterial(value); }
};

class SpriteApplier : public SelectorApplier<Ref<Sprite>, Image> {
    REFLECTED(SpriteApplier, SelectorApplier);

protected:
    void ApplyDataOnView(const Ref<Sprite>& value) override { View()->SetSprite(value); }
};

class TextApplier : public SelectorApplier<std::optional<std::string>, Text> {
    REFLECTED(TextApplier, SelectorApplier);

protected:
    void OnCreate() override { View()->SetText(""); }
    // No value also disables the text component, whereas an empty string leaves it enabled.
    void ApplyDataOnView(const std::optional<std::string>& value) override { View()->SetText(value.value_or("")); }
};

class TextColorApplier : public SelectorApplier<Color, Text> {
    REFLECTED(TextColorApplier, SelectorApplier);

protected:
    void OnCreate() override { View()->SetColor(Color::White()); }
    void ApplyDataOnView(const Color& value) override { View()->SetColor(value); }
};

class TextFontSizeApplier : public SelectorApplier<int, Text> {
    REFLECTED(TextFontSizeApplier, SelectorApplier);

protected:
    void OnCreate() override { View()->SetColor(Color::White()); }
    void ApplyDataOnView(const int& value) override { View()->SetFontSize(static_cast<float>(value)); }
};

}  // namespace paxhaven
