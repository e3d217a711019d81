// The widgets of the debug panel that change the running game at once: money, workers, fuel, contracts, pass
// experience, and the buttons that open the debug screens.

#include <fmt/format.h>

#include <limits>

#include "airlines/generation/contract_generation.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/desktop.h"
#include "engine/io/version.h"
#include "engine/locale/culture.h"
#include "engine/locale/number_format.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "save/gateway/save_table.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/reactive_components.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

namespace {

FinancialOperation DebugOperation(const Ref<CurrencyInfo>& currency, std::int64_t amount) {
    return {FinancialOperationId::BusinessAngelBank,
            currency,
            amount,
            FinancialOperationCategory::Default,
            GameEngine::GetTime(),
            true};
}

}  // namespace

/// Adds a fixed amount of one currency. On the first of April it plays its joke instead, if it has one.
class GrantCurrencyButton final : public Behaviour {
    REFLECTED(GrantCurrencyButton, Behaviour);

    void OnCreate() override {
        _text->SetText(
            fmt::format("Add {} {}", detail::FormatNumber(_amount, "n0", Culture::Current()), _currency->Name()));
        const bool aprilFirst = WallClock::Now().Month() == 4 && WallClock::Now().Day() == 1;
        _button->OnClick()
            .Subscribe([this, aprilFirst] {
                if (aprilFirst && !_aprilFoolsLink.empty()) return Browser::OpenUrl(_aprilFoolsLink);
                CurrencyManager::AddAmount(DebugOperation(_currency, _amount));
            })
            .AddTo(this);
    }

    Ref<CurrencyInfo> _currency;
    std::int64_t _amount = 0;
    Ref<Button> _button;
    Ref<Text> _text;
    /// A video that the button opens on the first of April in place of the grant. None plays no joke.
    std::string _aprilFoolsLink;
};
REFLECT(GrantCurrencyButton, _currency, _amount, _button, _text, _aprilFoolsLink);

/// Adds the typed amount of a currency, or takes it away when it is negative.
class GrantCurrencyInputField final : public Behaviour {
    REFLECTED(GrantCurrencyInputField, Behaviour);

    void OnCreate() override {
        _buttonText->SetText(TextIconSheet::GetCurrencySpriteTag(_currency->Type()));
        _button->OnClick()
            .Subscribe([this] {
                const std::optional<std::int64_t> amount = ParseInt64(_inputField->GetText());
                // The least number has no positive counterpart to take away: it is no amount, as one past the range.
                if (!amount || *amount == std::numeric_limits<std::int64_t>::min()) return;
                if (*amount >= 0)
                    CurrencyManager::AddAmount(DebugOperation(_currency, *amount));
                else
                    CurrencyManager::RemoveAmount(DebugOperation(_currency, -*amount));
            })
            .AddTo(this);
    }

    Ref<InputField> _inputField;
    Ref<Text> _buttonText;
    Ref<Button> _button;
    Ref<CurrencyInfo> _currency;
};
REFLECT(GrantCurrencyInputField, _inputField, _buttonText, _button, _currency);

class AddInsideWorkerButton final : public BaseButton {
    REFLECTED(AddInsideWorkerButton, BaseButton);
    void OnClick() override { BuilderEngine::AddInsideWorkers(1); }
};
REFLECT(AddInsideWorkerButton);

class AddOutsideWorkerButton final : public BaseButton {
    REFLECTED(AddOutsideWorkerButton, BaseButton);
    void OnClick() override { BuilderEngine::AddOutsideWorkers(1); }
};
REFLECT(AddOutsideWorkerButton);

/// Empties every fuel depot of the airport, and saves it.
class EmptyAirportFuelButton final : public BaseButton {
    REFLECTED(EmptyAirportFuelButton, BaseButton);

    void OnClick() override {
        for (const Ptr<EngineFuelDepot>& depot : SimulationEngine::Data().EngineFuelDepots) {
            depot->CurrentFuel().Set(0);
            Saved<BuildableTables>().UpdateFuelForDepot(depot->UID(), 0);
        }
    }
};
REFLECT(EmptyAirportFuelButton);

class GenerateTestingContractButton final : public BaseButton {
    REFLECTED(GenerateTestingContractButton, BaseButton);
    void OnClick() override { ContractGeneration::Instance()->GenerateTestingContract(); }
};
REFLECT(GenerateTestingContractButton);

/// Sends the crash reporter a non-fatal issue, to see that reports come through.
class LaunchTelemetryEventButton final : public BaseButton {
    REFLECTED(LaunchTelemetryEventButton, BaseButton);

    void OnClick() override {
        const auto inner = std::make_exception_ptr(std::runtime_error("Test exception from debug panel"));
        DebugUtils::ReportIssue(TelemetryTestException("Test exception from debug panel", inner));
    }
};
REFLECT(LaunchTelemetryEventButton);

/// Puts a debug screen in place of the first screen of the current flow.
class OpenDebugButton final : public BaseButton {
    REFLECTED(OpenDebugButton, BaseButton);
    void OnClick() override { _element->ReplaceInFlow(_screenLayer); }

    Ref<ScreenElement> _element;
    ScreenLayer _screenLayer = ScreenLayer::SubWindow;
};
REFLECT(OpenDebugButton, _element, _screenLayer);

/// Adds airline-pass experience to one airline, found by its short id in any case, or to all of them.
class AddAirlinePassExperienceInputField final : public Behaviour {
    REFLECTED(AddAirlinePassExperienceInputField, Behaviour);

    void OnCreate() override {
        _button->OnClick().Subscribe([this] { Add(); }).AddTo(this);
    }

    void Add() const {
        const std::optional<int> amount = ParseInt(_valueInput->GetText());
        if (!amount) return;
        const std::string& airline = _airlineInput->GetText();
        for (const Ptr<PlayerAirline>& candidate : PlayerAirlineManager::Instance()->AllAirlines()) {
            if (airline.empty()) {
                candidate->UpdatePassExperience(*amount);
            } else if (EqualsIgnoreCase(candidate->GetAirline()->ShortId(), airline)) {
                return candidate->UpdatePassExperience(*amount);
            }
        }
    }

    Ref<InputField> _valueInput;
    Ref<InputField> _airlineInput;
    Ref<Button> _button;
};
REFLECT(AddAirlinePassExperienceInputField, _valueInput, _airlineInput, _button);

/// The frames per second, smoothed over the last few frames, into its variable, and the game's version with them.
class FramerateDisplay final : public TextDisplayWithVariable<tools::FloatVariable, float> {
    REFLECTED(FramerateDisplay, TextDisplayWithVariable<tools::FloatVariable, float>);

    void Update() override {
        _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * 0.1F;
        if (_deltaTime <= 0) return;
        const auto rate = static_cast<float>(CeilToInt(1.0 / _deltaTime));
        if (std::abs(rate - Variable()->Value()) > 0.5F) Variable()->SetValue(rate);
    }
    void OnVariableChanged(const float& rate) override {
        GetText()->SetText(fmt::format("{}fps (v{})", rate, Version::OfGame().ToString()));
    }

    float _deltaTime = 0;
};
REFLECT(FramerateDisplay);

/// The player's level and experience, as numbers.
class PlayerExperienceDisplayDebug final : public Behaviour {
    REFLECTED(PlayerExperienceDisplayDebug, Behaviour);

    void OnStart() override {
        const Ref<PlayerLevelManager>& levels = PlayerLevelManager::Instance();
        if (!levels) return;
        levels->ObserverXp()
            .Subscribe([this](std::int64_t experience) {
                const PlayerLevelManager& manager = *PlayerLevelManager::Instance();
                _levelDisplay->SetText(
                    fmt::format("Lvl {} {}", manager.CurrentLevel(), manager.IsPlayerMaxLevel() ? "MAX" : ""));
                _experienceDisplay->SetText(
                    fmt::format("{}/{} XP", experience, manager.GetNextLevelRequiredExperience()));
            })
            .AddTo(this);
    }

    Ref<Text> _levelDisplay;
    Ref<Text> _experienceDisplay;
};
REFLECT(PlayerExperienceDisplayDebug, _levelDisplay, _experienceDisplay);

}  // namespace paxhaven
