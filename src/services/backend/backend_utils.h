#pragma once

#include "platform/backend/backend_client.h"

namespace paxhaven {

using BackendErrorHandler = Function<void(const BackendError&)>;

/// A refused login, as the start-up's error screen gets it.
struct CustomBackendException final : std::runtime_error {
    explicit CustomBackendException(const BackendError& error) : std::runtime_error(error.Report), Error(error.Code) {}
    BackendErrorCode Error;
};

namespace BackendUtils {

inline constexpr char AutocompletedMethod[] = "Autocompleted method";

void Log(std::string_view message, bool error = false);
void LogError(const BackendError& error);

/// The backend's error inside a request's failure.
BackendError ErrorOf(const Error& failure);

/// Sends a request for callbacks. Either may be empty.
template <class T, class OnSuccess>
void Send(const Observable<T>& request, OnSuccess onSuccess, BackendErrorHandler onError) {
    request
        .Subscribe(std::move(onSuccess),
                   [onError](const Error& failure) {
                       if (onError) onError(ErrorOf(failure));
                   })
        .Detach();
}

Observable<ServerFunctionResult> ExecuteServerScriptFunctionObservable(ServerFunctionRequest request);
/// Stands in for a function that need not be called: answers at once with AutocompletedMethod.
Observable<ServerFunctionResult> AutoCompletedServerScriptObservable(std::string functionName);

}  // namespace BackendUtils

}  // namespace paxhaven
