#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "services/signin/velkor_auth.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

using enum AuthenticationPlatform;

/// The looks of a provider's button.
class SettingAuthButtonStates final : public Component {
    REFLECTED(SettingAuthButtonStates, Component);

public:
    void SetState(bool connected, bool offered) {
        GetSceneObject().SetActive(offered);
        if (!offered) return;
        _contourImage->SetColor(connected ? Colors::YellowColor : Color::Clear());
        _connectedIconImage->GetSceneObject().SetActive(connected);
        _connectedText->GetSceneObject().SetActive(connected);
        _signInText->GetSceneObject().SetActive(!connected);
        // The account's icon goes with the offer to sign in: once signed in, the tick takes its place.
        if (_signInIcon) _signInIcon->GetSceneObject().SetActive(!connected);
        GetComponent<Button>()->SetInteractable(!connected);
    }

private:
    Ref<Image> _contourImage, _connectedIconImage;
    /// Beside the words that offer to sign in, the icon of the button's account; none on a button without one.
    Ref<Image> _signInIcon;
    Ref<Text> _signInText, _connectedText;
};
REFLECT(SettingAuthButtonStates, _contourImage, _connectedIconImage, _signInIcon, _signInText, _connectedText);

class AuthButton : public BaseButton {
    REFLECTED(AuthButton, BaseButton);

protected:
    /// Those for which it shows as connected.
    virtual std::vector<AuthenticationPlatform> AuthenticationPlatforms() const = 0;

private:
    void OnStart() override {
        const auto states = GetComponent<SettingAuthButtonStates>();
        if (!states) return;
        const auto show = [this, states](AuthenticationPlatform current) {
            states->SetState(std::ranges::count(AuthenticationPlatforms(), current) > 0, true);
        };
        Auth::Instance().CurrentAuthentication().Subscribe(show).AddTo(this);
    }
};
REFLECT(AuthButton);

class GoogleAuthButton final : public AuthButton {
    REFLECTED(GoogleAuthButton, AuthButton);

    std::vector<AuthenticationPlatform> AuthenticationPlatforms() const override { return {GooglePlayGames}; }
    void OnClick() override {
        EndOfFrame().Subscribe([] { VelkorAuth::SignInAndLinkWithGoogle(); }).AddTo(this);
    }
};
REFLECT(GoogleAuthButton);

class FacebookAuthButton final : public AuthButton {
    REFLECTED(FacebookAuthButton, AuthButton);

    std::vector<AuthenticationPlatform> AuthenticationPlatforms() const override { return {Facebook, FacebookLimited}; }
    void OnClick() override {
        EndOfFrame().Subscribe([] { VelkorAuth::SignInAndLinkWithFacebook(); }).AddTo(this);
    }
};
REFLECT(FacebookAuthButton);

/// Names the provider in the text of its object. With nobody signed in, the text keeps what it has.
class AuthSignedInText final : public Component {
    REFLECTED(AuthSignedInText, Component);

    void OnCreate() override {
        // Nobody signed in again, as after a sign-in given up over an account that holds another airport, it says
        // again what signing in does, rather than that the airport is kept in an account that it is not kept in.
        Auth::Instance()
            .CurrentAuthentication()
            .Subscribe([this, hint = GetComponent<Text>()->TextKey()](AuthenticationPlatform platform) {
                if (platform != None) return GetComponent<Text>()->SetTextKey(KeyOf(platform));
                if (!hint.empty()) GetComponent<Text>()->SetTextKey(hint);
            })
            .AddTo(this);
    }

    static const char* KeyOf(AuthenticationPlatform platform) {
        switch (platform) {
            case GooglePlayGames: return "Auth/Google/SignedIn";
            case Apple: return "Auth/Apple/SignedIn";
            case Facebook:
            case FacebookLimited: return "Auth/Facebook/SignedIn";
            case GameCenter: return "Auth/GameCenter/SignedIn";
            default: throw std::out_of_range("Nobody is signed in with " + ToString(platform));
        }
    }
};
REFLECT(AuthSignedInText);

}  // namespace paxhaven
