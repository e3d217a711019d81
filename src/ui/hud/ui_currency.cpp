#include "ui/hud/ui_currency.h"

#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/reactive/variables/reactive_event.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/navigation/screen_stack_extensions.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

REFLECT(UICurrency, _currency, _currencyIcon, _amountText);

void UICurrency::UpdateIcon(const Ref<Sprite>& sprite) {
    _currencyIcon->SetSprite(sprite);
}

void UICurrency::OnCreate() {
    UpdateIcon(_currency->Icon());
    _amountColor = _amountText->GetColor();
    DelaySubscription = true;
    ReactiveComponent::OnCreate();
}

Observable<std::int64_t> UICurrency::PropertyToObserve() {
    // A load may replace the wallet's entries, and a language the separators.
    return GameInitializationStatus::GameStateLoaded().AsUnit().Merge(Translations::Changed()).SelectSwitch([this] {
        return CurrencyManager::GetCurrency(_currency->Type())->CurrentValue().AsObservable();
    });
}

void UICurrency::UpdateComponent(const std::int64_t& value) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    _amountText->SetText(Numbers::FormatNumberWithSeparator(value));
    // A balance in debt is told apart from a healthy one at a glance.
    _amountText->SetColor(value < 0 ? Theme::GetColor("bad") : _amountColor);
}

/// The counters below it. The homepage has one list, and the windows and popups share another.
class UICurrencyList : public Behaviour {
    REFLECTED(UICurrencyList, Behaviour);

protected:
    UICurrencyList() = default;

    void SetVisible(bool visible) { GetSceneObject().SetActive(visible); }
    Observable<int> OpenedScreenCount() const {
        return ScreenStackExtensions::OpenedScreenCount(
            _screenStack, {ScreenLayer::SubWindow, ScreenLayer::Window, ScreenLayer::Popup});
    }

private:
    Ref<ScreenStack> _screenStack;
};
REFLECT(UICurrencyList, _screenStack);

/// Shows the currencies that the topmost screen asks for. Its windows are the airport's unless it names a container
/// of its own, as over the planet hub, where no popup lists any.
class UIScreenCurrencyList final : public UICurrencyList {
    REFLECTED(UIScreenCurrencyList, UICurrencyList);

    void OnStart() override {
        const Ref<UIManager>& ui = UIManager::Instance();
        if (!_windows && ui) _windows = ui->GetUIWindowContainer();
        if (!_windows) return Log::Error("[UIScreenCurrencyList] The balances have no windows to follow");
        const auto popupsChange = [ui] {
            return ui ? ui->OpenedPopups().ObserveCountChanged().AsUnit() : Observable<Unit>::Never();
        };
        // The homepage's list shows again on the frame the last screen closes: this one makes way on that frame too,
        // not a frame later, so that the two never show at once.
        OpenedScreenCount()
            .Subscribe([this](int count) {
                _screensOpen = count > 0;
                if (!_screensOpen) SetVisible(false);
            })
            .AddTo(this);
        OpenedScreenCount()
            .DistinctUntilChanged()
            .AsUnit()
            .ThrottleFrame(1)
            .Merge(popupsChange())
            .Merge(_windows->CurrentWindow().AsUnit())
            .Subscribe([this] { Refresh(); })
            .AddTo(this);
        // A screen shows at the end of the frame that opens it, after that frame is drawn, where the homepage's list
        // makes way: these balances wait for it, not drawn a frame ahead of their screen over the homepage's.
        _windows->CurrentWindow()
            .AsUnit()
            .Merge(popupsChange())
            .Select([this] { return Topmost(); })
            .SelectSwitch([](const Ref<UIScreen>& screen) {
                return screen ? screen->IsVisible().AsObservable().AsUnit() : Observable<Unit>::Return();
            })
            .Subscribe([this] { Refresh(); })
            .AddTo(this);
    }

    Ref<UIScreen> Topmost() const {
        Ref<UIScreen> screen = _windows ? _windows->CurrentWindow().Value() : nullptr;
        if (const Ref<UIManager>& ui = UIManager::Instance()) {
            for (const Ref<UIPopup>& popup : ui->OpenedPopups()) screen = popup;
        }
        return screen;
    }

    void Refresh() {
        const Ref<UIScreen> screen = _screensOpen ? Topmost() : nullptr;
        // Until it shows, the balances stand as they are.
        if (screen && !screen->IsVisible().Value()) return;
        const Ref<ScreenConfig> config = screen ? screen->GetScreenConfig() : nullptr;
        SetVisible(static_cast<bool>(config));
        if (!config) return;
        for (const Ref<UICurrency>& counter : GetComponentsInChildren<UICurrency>(Inactive::Include))
            counter->GetSceneObject().SetActive(std::ranges::count(config->Currencies(), counter->GetCurrency()) > 0);
    }

    Ref<UIWindowContainer> _windows;
    bool _screensOpen = false;
};
REFLECT(UIScreenCurrencyList, OPTIONAL(_windows));

/// Makes way for a screen that shows currencies of its own.
class UIHomepageCurrencyList final : public UICurrencyList {
    REFLECTED(UIHomepageCurrencyList, UICurrencyList);

    void OnStart() override {
        OpenedScreenCount()
            .Subscribe([this](int count) {
                if (count == 0) SetVisible(true);
            })
            .AddTo(this);
        _screenOpenEvent->OnRaise()
            .Subscribe([this](const Ref<ScreenConfig>& config) {
                if (!config->Currencies().empty()) SetVisible(false);
            })
            .AddTo(this);
    }

    Ref<ScreenEvent> _screenOpenEvent;
};
REFLECT(UIHomepageCurrencyList, _screenOpenEvent);

}  // namespace paxhaven
