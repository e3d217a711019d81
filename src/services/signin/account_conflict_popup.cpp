/*
 * Lets the player settle a conflict between the local save and an account that is already claimed.
 * `VelkorAuth::AccountConflict` drives it: true opens the popup and fills in its text, false
 * closes it. The buttons only call `VelkorAuth` and don't close the popup themselves.
 */
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "services/signin/velkor_auth.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

namespace {

// The name is both compared in `Resolve` and built into translation keys, as in
// "Auth/Google/AccountAlreadyClaimed", so changing it means changing both. It throws when there is
// no current sign-in.
std::string ProviderName() {
    const AuthenticationPlatform platform = Auth::Instance().CurrentAuthentication().Value();
    switch (platform) {
        case AuthenticationPlatform::None: throw std::out_of_range("An account conflict needs a sign-in");
        case AuthenticationPlatform::GooglePlayGames: return "Google";
        case AuthenticationPlatform::FacebookLimited: return "Facebook";
        default: return ToString(platform);
    }
}

// Ends the conflict process before the chosen handler starts. Only the two named providers have
// handlers; another platform gets a name from `ProviderName` but throws here.
void Resolve(void (*withGoogle)(), void (*withFacebook)()) {
    VelkorAuth::DisableConflictProcess();
    if (ProviderName() == "Google") return withGoogle();
    if (ProviderName() == "Facebook") return withFacebook();
    throw std::out_of_range("An account conflict cannot be resolved with " + ProviderName());
}

}  // namespace

/// Open while the provider's account belongs to another player. The back key cancels the sign-in.
class AuthAccountConflictPopup final : public Behaviour {
    REFLECTED(AuthAccountConflictPopup, Behaviour);

    void OnCreate() override {
        // The first value is the state at the time of subscribing, not a change, so it neither
        // opens nor closes the popup.
        VelkorAuth::AccountConflict().SkipFirst().Subscribe([this](bool conflict) { Show(conflict); }).AddTo(this);
    }

    void Show(bool conflict) {
        if (!conflict) return _element->Close();
        _element->Open(ScreenLayer::AlwaysOnTop, [] {
            VelkorAuth::OnCancelLogin();
            return true;
        });
    }

    Ref<ScreenElement> _element;
};

class AuthAccountConflictText final : public Behaviour {
    REFLECTED(AuthAccountConflictText, Behaviour);

    void OnCreate() override {
        const auto explain = [this] {
            GetComponent<Text>()->SetText(Translations::Translate("Auth/" + ProviderName() + "/AccountAlreadyClaimed") +
                                          '\n' + Translations::Translate("Auth/AccountAlreadyClaimed/Explanation"));
        };
        // Doesn't skip the first value, unlike the popup, so a text created during a conflict is
        // filled in at once. It is rebuilt for each conflict because the provider may differ.
        VelkorAuth::AccountConflict().WhereTrue().Subscribe(explain).AddTo(this);
    }
};

class AuthAccountConflictCancelButton final : public BaseButton {
    REFLECTED(AuthAccountConflictCancelButton, BaseButton);
    void OnClick() override { VelkorAuth::OnCancelLogin(); }
};

class AuthAccountConflictDownloadSaveButton final : public BaseButton {
    REFLECTED(AuthAccountConflictDownloadSaveButton, BaseButton);
    void OnClick() override {
        // Both handlers are passed along, and `Resolve` picks the one for the current provider.
        Resolve(&VelkorAuth::GoogleAuthReplaceLocalSave, &VelkorAuth::FacebookAuthReplaceLocalSave);
    }
};

class AuthAccountConflictKeepSaveButton final : public BaseButton {
    REFLECTED(AuthAccountConflictKeepSaveButton, BaseButton);
    void OnClick() override { Resolve(&VelkorAuth::GoogleAuthKeepLocalSave, &VelkorAuth::FacebookAuthKeepLocalSave); }
};

// Nothing in the class assigns `_element`; it is listed here so that it can be set through
// reflection.
REFLECT(AuthAccountConflictPopup, _element);
REFLECT(AuthAccountConflictText);
REFLECT(AuthAccountConflictCancelButton);
REFLECT(AuthAccountConflictDownloadSaveButton);
REFLECT(AuthAccountConflictKeepSaveButton);

}  // namespace paxhaven
