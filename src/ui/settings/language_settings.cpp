#include "app/content/language_methods.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/widgets/fold_button.h"

namespace paxhaven {

class UILanguageToggle final : public BaseToggle {
    REFLECTED(UILanguageToggle, BaseToggle);

public:
    void SetLanguage(const std::string& language) {
        _language = language;
        _label->SetText(language);
        SetOn(Translations::CurrentLanguage() == language, false);
    }

private:
    void OnValueChanged(bool value) override {
        if (value && !_language.empty()) LanguageMethods::ChangeLanguage(_language);
    }

    Ref<Text> _label;
    std::string _language;
};
REFLECT(UILanguageToggle, _label);

/// The row that names the language, and unfolds into those that the game's texts are written in.
class SettingLanguageDetails final : public Behaviour {
    REFLECTED(SettingLanguageDetails, Behaviour);

    static constexpr float kOpeningSeconds = 0.25F, kClosingSeconds = 0.15F, kColourSeconds = 0.15F,
                           kFadeInDelay = 0.1F, kFadeOutSeconds = 0.1F;

    void OnStart() override {
        _arrowTurn->SetTarget(_arrow);
        _arrowTint->SetTarget(_arrow);
        _arrowColor = _arrow->GetComponent<Image>()->GetColor();
        for (const Language& language : Translations::CompleteLanguages())
            Instantiate(_toggleTemplate, _list)->GetComponent<UILanguageToggle>()->SetLanguage(language.name);
        Translations::Changed()
            .StartWith({})
            .Subscribe([this] { _currentLanguage->SetText(Translations::CurrentLanguage()); })
            .AddTo(this);
    }

    void OpenClose() { _foldButton->SetFolded(!_foldButton->Folded().Value()); }

    void OnEnable() override {
        _foldButton->SetFolded(true);
        _foldButton->Folded().SkipFirst().Subscribe([this](bool folded) { Animate(!folded); }).AddToOnDisable(this);
    }

    void Animate(bool open) {
        const float seconds = open ? kOpeningSeconds : kClosingSeconds;
        _details->GetSceneObject().SetActive(true);
        Tween::KillAll(this);
        // The arrow turns up or down the short way from where it stands, as long as the list takes to unfold or to
        // fold: from rest the same way each time, and back the way it came when the player changes their mind. A turn
        // runs from the angle read between 0° and 360°, so its end is given from there.
        const float from = _arrow->GetTransform().LocalEulerAngles().z, to = open ? 90 : -90;
        _arrowTurn->SetValue(Vector3(0, 0, from + DeltaAngle(from, to)), seconds);
        _arrowTurn->Play();
        _arrowTint->SetValue(open ? Colors::YellowColor : _arrowColor, kColourSeconds);
        _arrowTint->Play();
        // The list fades in once it has begun to unfold, and out faster than it folds.
        Sequence::Create(this)
            .Append(TweenScale(_details, Vector3(1, open ? 1 : 0, 1), seconds))
            .Join(open ? TweenAlpha(_details, 1, seconds).SetDelay(kFadeInDelay)
                       : TweenAlpha(_details, 0, kFadeOutSeconds))
            .AppendCallback([this, open] { _details->GetSceneObject().SetActive(open); });
    }

    Ref<FoldButton> _foldButton;
    Ref<Text> _currentLanguage;
    Ref<SceneObject> _arrow, _list, _toggleTemplate;
    Ref<CanvasGroup> _details;
    /// They turn and tint `_arrow` as the list unfolds, and as it folds.
    Ref<TweenAnimationHolder> _arrowTurn, _arrowTint;
    /// The arrow is lit while the list is open, and takes back its own colour as it closes.
    Color _arrowColor;
};
REFLECT(SettingLanguageDetails, _foldButton, _currentLanguage, _arrow, _list, _toggleTemplate, _details, _arrowTurn,
        _arrowTint, METHOD(OpenClose));

}  // namespace paxhaven
