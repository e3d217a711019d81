#pragma once

#include "engine/assets/assets.h"
#include "engine/core/function.h"
#include "engine/tasks/task.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Button;
class CanvasGroup;
struct FinancialOperation;
class Image;
class MicroUIConfig;
class RedirectionAction;
class Sprite;
class Text;

/// One movement of money in a toast.
class MicroMessageCurrency final : public Behaviour {
    REFLECTED(MicroMessageCurrency, Behaviour);

public:
    void Init(const FinancialOperation& operation);
};

/// The toast that callers fill themselves: a title with an icon, an error, or movements of money.
/// A new message replaces the title that it shows, and stays for its own full time, below a toast of another kind;
/// the lines of money of successive messages pile up until the toast fades out.
class MicroMessageUI final : public BehaviourSingleton<MicroMessageUI> {
    REFLECTED(MicroMessageUI, BehaviourSingleton);

public:
    /// Keeps the last icon, unless it is an error.
    void DisplayMessage(const std::string& title, bool error = false);
    void DisplayMessage(const std::string& title, const AssetReference<Sprite>& icon, bool error);
    /// In these two the icon is of the icon sheet, and an operation of no value has no line.
    void DisplayMessage(const std::string& title, std::string_view iconName,
                        const std::vector<FinancialOperation>& operations);
    void DisplayMessage(const std::string& title, const FinancialOperation& operation, std::string_view iconName,
                        bool forceNegative);
    /// Hides it at once, for a toast of another kind.
    void PutAway();

private:
    void Display(const std::string& title, const Ref<Sprite>& icon);
    Task<> ShowFor(float below, float holdSeconds);
    void ClearCurrencies();

    Ref<CanvasGroup> _group;
    Ref<Image> _icon;
    AssetReference<Sprite> _errorSprite;
    Ref<Text> _title;
    Ref<SceneObject> _currenciesLayout;
    Ref<MicroMessageCurrency> _currenciesTemplate;
    Ref<MicroUIConfig> _config;
    std::vector<Ref<MicroMessageCurrency>> _currentCurrencies;
    bool _error = false;
    Subscription _showing;
};

/// The toast whose button takes the player somewhere.
class MicroMessageWithRedirectionUI final : public BehaviourSingleton<MicroMessageWithRedirectionUI> {
    REFLECTED(MicroMessageWithRedirectionUI, BehaviourSingleton);

public:
    void DisplayMessage(const std::string& title, const Ref<Sprite>& icon, const std::string& buttonText,
                        const Ref<RedirectionAction>& redirectionAction);
    void DisplayMessage(const std::string& title, const std::string& iconUrl, const std::string& buttonText,
                        const Ref<RedirectionAction>& redirectionAction);
    /// For a place that depends on what the toast is about, as the tab of a licence's haul.
    void DisplayMessage(const std::string& title, const std::string& iconUrl, const std::string& buttonText,
                        Action onTap);
    /// Hides it at once, for a toast of another kind.
    void PutAway();

private:
    void Show(const std::string& title, const Ref<Sprite>& icon, const std::string& buttonText, Action onTap);
    void OnButtonClick(const Action& onTap);

    Ref<CanvasGroup> _group;
    Ref<Text> _title, _buttonText;
    Ref<Image> _icon;
    Ref<Button> _button;
    Ref<MicroUIConfig> _config;
    Subscription _click, _showing;
};

/// Answers a tap on its object with a toast.
class MicroMessageClick : public Behaviour, public IPointerClickHandler {
    REFLECTED(MicroMessageClick, Behaviour);

public:
    void OnPointerClick(PointerEvent& event) override;

protected:
    virtual bool CanDisplayMicroMessage() const = 0;
    virtual std::string GetMicroMessage() const;

private:
    std::string _microMessageKey;
    AssetReference<Sprite> _iconSprite;
};

/// Says why the button of its object is disabled.
class MicroMessageClickOnNonInteractableButton final : public MicroMessageClick {
    REFLECTED(MicroMessageClickOnNonInteractableButton, MicroMessageClick);

    bool CanDisplayMicroMessage() const override;
};

}  // namespace paxhaven
