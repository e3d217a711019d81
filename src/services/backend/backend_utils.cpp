/*
 * Routes backend messages to the backend log, turns a request's exception into a BackendError, and
 * runs server functions through the client or answers them locally.
 */
#include "services/backend/backend_utils.h"

#include "engine/core/log.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

void BackendUtils::Log(std::string_view message, bool error) {
    (error ? Logs::Backend.Error() : Logs::Backend.Line()).Write(message);
}

void BackendUtils::LogError(const BackendError& error) {
    Log(error.Report, true);
}

BackendError BackendUtils::ErrorOf(const Error& failure) {
    try {
        // The type held in the exception pointer shows only when rethrown, so `failure` must not
        // be null.
        std::rethrow_exception(failure);
    } catch (const BackendErrorException& exception) {
        return exception.Error;
    } catch (...) {
        // Anything but a BackendErrorException, such as cloud save's IoError for a half-written
        // file, becomes Unknown with its own text.
        return {BackendErrorCode::Unknown, MessageOf(failure), MessageOf(failure)};
    }
}

Observable<ServerFunctionResult> BackendUtils::ExecuteServerScriptFunctionObservable(ServerFunctionRequest request) {
    return IBackendClient::Instance().ExecuteFunction(std::move(request));
}

Observable<ServerFunctionResult> BackendUtils::AutoCompletedServerScriptObservable(std::string functionName) {
    // Built from the name alone, without reaching the client.
    return Observable<ServerFunctionResult>::Return({std::move(functionName), AutocompletedMethod});
}

}  // namespace paxhaven
