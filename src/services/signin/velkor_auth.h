#pragma once

#include "services/signin/auth.h"

namespace paxhaven {

/// Links a provider's account to the player's backend account. When it belongs to another one, AccountConflict goes up
/// and the player chooses which save to keep. The loading overlay shows while a flow runs.
namespace VelkorAuth {

using OnError = Function<void(const Error&)>;

void SignInAndLinkWithFacebook();
void SignInAndLinkWithGoogle();
/// The provider's sign-in alone. The caller hides the overlay.
void SignInWithFacebook(Function<void(const std::string& token)> onSuccess, OnError onError);
void SignInWithGoogle(Function<void(const GooglePlayGamesCredentials&)> onSuccess, OnError onError);
inline AuthenticationPlatform LastAuthentication() {
    return Auth::LastAuthenticationMode();
}

/// Whether Facebook is signed in to with its limited login, which the backend takes as an OpenID Connect identity.
/// The classic login is used everywhere for now.
constexpr bool UseFacebookLimitedLogin() {
    return false;
}

ReadOnlyReactiveProperty<bool> AccountConflict();
void EnableConflictProcess();
void DisableConflictProcess();
void FacebookAuthKeepLocalSave();
void FacebookAuthReplaceLocalSave();
void GoogleAuthKeepLocalSave();
void GoogleAuthReplaceLocalSave();
void OnCancelLogin();

/// Set when the backend has refused Google's token at the start: deep links then go to RetrieveTokenFromWebView.
bool& NewGoogleTokenNeededThroughWebView();
void LaunchGoogleBrowserAuth();
/// Accepts only the answer to the latest LaunchGoogleBrowserAuth, and only once.
void RetrieveTokenFromWebView(const std::string& url);

}  // namespace VelkorAuth

}  // namespace paxhaven
