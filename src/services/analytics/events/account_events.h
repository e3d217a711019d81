/*
 * Defines the analytics events for signing in, sign-in conflicts, downloading the save from the
 * backend, coupon codes and the backend's account data. Each one hands ListedEvent its event name
 * and parameters in the constructor, so raising an event comes down to building the right type.
 * The coupon events carry CouponCodeFingerprint(code) in the "code" parameter, which lets a sent
 * code be matched with its later success or failure.
 */
#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

// Declared without its enumerators, which is enough to pass it by value. The definition must keep
// int as its underlying type, or it will clash with this declaration.
enum class IdentityProvider;

struct AuthSignInSuccessEvent final : ListedEvent {
    explicit AuthSignInSuccessEvent(const std::string& provider)
        : ListedEvent("sign_in_success", {{"provider", provider}}) {}
};

struct AuthSignInFailedEvent final : ListedEvent {
    explicit AuthSignInFailedEvent(const std::string& provider)
        : ListedEvent("sign_in_failed", {{"provider", provider}}) {}
};

struct SignInConflictKeepLocalEvent final : ListedEvent {
    SignInConflictKeepLocalEvent() : ListedEvent("sign_in_conflict_keep_local") {}
};

struct AuthSignInConflictRetrieveAccountEvent final : ListedEvent {
    AuthSignInConflictRetrieveAccountEvent() : ListedEvent("sign_in_conflict_retrieve_account") {}
};

struct BackendSaveDownloadFailedEvent final : ListedEvent {
    BackendSaveDownloadFailedEvent(int duration, const std::string& reason)
        : ListedEvent("backend_save_download_failed", {{"duration", duration}, {"reason", reason}}) {}
};

struct BackendSaveDownloadSuccessEvent final : ListedEvent {
    explicit BackendSaveDownloadSuccessEvent(int duration)
        : ListedEvent("backend_save_download_success", {{"duration", duration}}) {}
};

/// A coupon code grants what it names to whoever types it first, so no event carries it: each carries its fingerprint,
/// the same for the same code in any case, which tells codes apart without giving one away.
std::string CouponCodeFingerprint(const std::string& code);

struct CouponCodeSentEvent final : ListedEvent {
    explicit CouponCodeSentEvent(const std::string& code)
        : ListedEvent("coupon_code_sent", {PlayerId(), {"code", CouponCodeFingerprint(code)}}) {}
};

struct CouponCodeSuccessfulEvent final : ListedEvent {
    CouponCodeSuccessfulEvent(const std::string& code, const std::string& bundleId)
        : ListedEvent("coupon_code_successful",
                      {PlayerId(), {"code", CouponCodeFingerprint(code)}, {"bundle_id", bundleId}}) {}
};

// The reason goes out unchanged, so the raw code must not be written into it.
struct CouponCodeFailedEvent final : ListedEvent {
    CouponCodeFailedEvent(const std::string& code, const std::string& reason)
        : ListedEvent("coupon_code_failed", {PlayerId(), {"code", CouponCodeFingerprint(code)}, {"reason", reason}}) {}
};

struct BackendInformationsEvent final : ListedEvent {
    BackendInformationsEvent(std::int64_t creationDate, IdentityProvider platform, const std::string& countryCode,
                             const std::string& language, std::uint32_t lifetimeValueUsd);
};

}  // namespace paxhaven
