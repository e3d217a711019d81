#include "airport/audio/audio_settings.h"
#include "app/content/language_methods.h"
#include "app/startup/game_master.h"
#include "app/startup/in_game_loading.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/application_info.h"
#include "liveops/observatory/observatory.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/mail_to_support.h"

namespace paxhaven {

namespace {

void LogToggled(const char* option, bool value) {
    VelkorAnalytics::LogEvent("setting_option_toggled", false, false, {{option, value}});
}

}  // namespace

/// Sends the code typed in its field to be redeemed. An empty field sends nothing, and the click is refused.
class RedeemCodeButton final : public Behaviour {
    REFLECTED(RedeemCodeButton, Behaviour);

    void OnCreate() override {
        GetComponent<BooleanButton>()->SetCallback([this] {
            const std::string code = _inputField->GetText();
            if (code.empty()) return false;
            TryCouponRedeem(code);
            return true;
        });
    }

    Ref<InputField> _inputField;
};
REFLECT(RedeemCodeButton, _inputField);

class SettingsMusicToggle final : public BaseToggle {
    REFLECTED(SettingsMusicToggle, BaseToggle);

    void OnStart() override { SetOn(AudioSettings::IsMusicOn(), false); }

    void OnValueChanged(bool value) override {
        AudioSettings::ToggleMusic(value);
        LogToggled("setting_option_music_toggle", value);
    }
};
REFLECT(SettingsMusicToggle);

class SettingsSfxToggle final : public BaseToggle {
    REFLECTED(SettingsSfxToggle, BaseToggle);

    void OnStart() override { SetOn(AudioSettings::IsSfxOn(), false); }

    void OnValueChanged(bool value) override {
        AudioSettings::ToggleSfx(value);
        LogToggled("setting_option_sound_effects_toggle", value);
    }
};
REFLECT(SettingsSfxToggle);

/// The settings' player id row: "ID" and the id, and a button that copies it. Offline there is no id, so the text is
/// empty and there is nothing to copy.
class UISettingsItemPlayerID final : public Behaviour {
    REFLECTED(UISettingsItemPlayerID, Behaviour);

    void OnEnable() override {
        BackendManager::PlayerBackendId()
            .Subscribe([this](const std::string& id) {
                _playerID->SetText(id.empty() ? std::string() : Format("ID {0}", id));
                _copyToClipboardButton->SetInteractable(!id.empty());
            })
            .AddToOnDisable(this);
        _copyToClipboardButton->OnClick().Subscribe([] { Copy(); }).AddToOnDisable(this);
    }

    static void Copy() {
        Clipboard::SetText(BackendManager::PlayerBackendId().Value());
        UIManager::Instance()->OpenGenericFeedbackPopup(Translations::Translate("Menus/Settings/Copied"));
    }

    Ref<Text> _playerID;
    Ref<Button> _copyToClipboardButton;
};
REFLECT(UISettingsItemPlayerID, _playerID, _copyToClipboardButton);

/// Starts a new game, after a question.
class UISettingsItemResetSave final : public BaseButton {
    REFLECTED(UISettingsItemResetSave, BaseButton);

    static const auto& Popup() { return GenericPopupScriptablesCollection::Instance()->ChoicePopup(); }

    void OnClick() override {
        VelkorAnalytics::LogEvent(ResetSaveEvent());
        const Action confirm = [self = Ref(this)] { self->Confirm(); };
        Popup()->SetValue(Make<GenericChoicePopupModel>(
            Translations::Translate("Menus/Settings/DeleteSave"),
            Translations::Translate("Menus/Settings/DeleteSaveWarning"), Translations::Translate("BaseTranslation/Yes"),
            confirm, Translations::Translate("BaseTranslation/No"), Popup()->CloseAction(), Popup()->CloseAction()));
    }

    void Confirm() {
        InGameLoading::Show(InGameLoadingIds::ResetSave, "", true);
        Popup()->Close();
        // The overlay has time to appear. The wait is the game's, so that the back key cannot leave it up for ever.
        DelaySeconds(0.25).Subscribe([] { Reset(); }).AddTo(GameMaster::Instance());
    }

    static void Reset() {
        const auto countRamps = [](HaulType haul) {
            return static_cast<int>(std::ranges::count(SimulationEngineData::Instance().EngineRamps, haul,
                                                       [](const auto& ramp) { return ramp->GetHaulType(); }));
        };
        VelkorAnalytics::LogEvent(ResetSaveConfirmationEvent(countRamps(HaulType::ShortHaul),
                                                             countRamps(HaulType::MediumHaul),
                                                             CurrencyManager::GetAmount(CurrencyType::Dollar)));
        GameMaster::Instance()->ResetSave();
    }
};
REFLECT(UISettingsItemResetSave);

/// The idle camera's delay: off, 15 or 30 seconds. The chosen one shows beside the row's title. The camera never starts
/// during one of Marta's lessons, however long the airport is left alone: a note at the row's right says so while one
/// is under way, for the player who waited for the tour in vain and comes to look here.
class SettingsObservatory final : public Behaviour {
    REFLECTED(SettingsObservatory, Behaviour);

public:
    void SetOff(bool isOn) {
        if (!isOn) return;
        ObservatoryPlayerPref::SetEnable(false);
        _currentValue->SetText(Translations::Translate("Settings/Off"));
    }
    void SetShort(bool isOn) {
        if (!isOn) return;
        ObservatoryPlayerPref::SetEnable(true);
        ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
        _currentValue->SetText(_shortText->GetText());
    }
    void SetLong(bool isOn) {
        if (!isOn) return;
        ObservatoryPlayerPref::SetEnable(true);
        ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeLong);
        _currentValue->SetText(_longText->GetText());
    }

private:
    void OnStart() override {
        WriteTexts();
        _toggleOff->OnValueChangedAsObservable().Subscribe([this](bool on) { SetOff(on); }).AddTo(this);
        _toggleShort->OnValueChangedAsObservable().Subscribe([this](bool on) { SetShort(on); }).AddTo(this);
        _toggleLong->OnValueChangedAsObservable().Subscribe([this](bool on) { SetLong(on); }).AddTo(this);
        ShowCurrentValue();
        LanguageMethods::OnLanguageChangedSubject()
            .Subscribe([this] {
                WriteTexts();
                ShowCurrentValue();
            })
            .AddTo(this);
    }

    void Update() override {
        if (_lessonNote && _lessonNote->ActiveSelf() != FunnelManager::IsInProgress())
            _lessonNote->SetActive(FunnelManager::IsInProgress());
    }

    void WriteTexts() const {
        const std::string seconds = Translations::Translate("Base/ValueSeconds");
        _shortText->SetText(ReplaceAll(seconds, "#VALUE", std::to_string(ObservatoryPlayerPref::WaitingTimeShort)));
        _longText->SetText(ReplaceAll(seconds, "#VALUE", std::to_string(ObservatoryPlayerPref::WaitingTimeLong)));
    }

    /// Switched off and on again, so that its listener runs even when it was on.
    void ShowCurrentValue() const {
        const Ref<Toggle>& toggle = !ObservatoryPlayerPref::IsEnable() ? _toggleOff
                                    : ObservatoryPlayerPref::GetWaitingTime() == ObservatoryPlayerPref::WaitingTimeShort
                                        ? _toggleShort
                                        : _toggleLong;
        toggle->SetIsOn(false);
        toggle->SetIsOn(true);
    }

    Ref<Text> _shortText, _longText, _currentValue;
    Ref<Toggle> _toggleOff, _toggleShort, _toggleLong;
    Ref<SceneObject> _lessonNote;
};
REFLECT(SettingsObservatory, _shortText, _longText, _currentValue, _toggleOff, _toggleShort, _toggleLong, _lessonNote);

/// Opens a mail to support and copies the address, which its row names too: a desktop may have no mail program.
class SettingsMailtoButton final : public BaseButton {
    REFLECTED(SettingsMailtoButton, BaseButton);

    void OnEnable() override {
        ShowAddress();
        Translations::Changed().Subscribe([this] { ShowAddress(); }).AddToOnDisable(this);
    }
    void ShowAddress() const {
        if (const Ref<Text> text = RowText("texts/detail")) {
            text->SetText(ReplaceAll(Translations::Translate("Menus/Settings/Support/Description"), "#ADDRESS",
                                     ApplicationInfo::SupportAddress));
        }
        if (const Ref<Text> title = RowText("texts/title"))
            title->SetText(
                Translations::Translate(_copied ? "Menus/Settings/Support/Copied" : "Menus/Settings/Support"));
    }
    Ref<Text> RowText(std::string_view path) const {
        const Ref<SceneObject> found = GetSceneObject().Find(path);
        return found ? found->GetComponent<Text>() : Ref<Text>();
    }
    /// The notice of the copy is gone in a moment, which a slow machine may not even draw: the row itself says so for
    /// a while longer, then takes its own title back, as it does when the settings are left.
    void OnClick() override {
        MailToSupport::ReportIssue("General Issue");
        _copied = true;
        ShowAddress();
        _forgetCopy = Timer(TimeSpan::FromSeconds(CopiedSeconds), TimeBase::Unscaled).Subscribe([this] {
            _copied = false;
            ShowAddress();
        });
    }
    void OnDisable() override {
        _forgetCopy.Dispose();
        _copied = false;
    }

    static constexpr double CopiedSeconds = 8;
    bool _copied = false;
    Subscription _forgetCopy;
};
REFLECT(SettingsMailtoButton);

}  // namespace paxhaven
