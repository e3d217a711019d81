/*
 * Turns a failed start of the game into a message for the player, and into reports where the cause
 * is not the network. An observed error reaches UpdateComponent, which shows the panel with the
 * text from GetErrorMessage. That method tries known network phrases first, then a timeout in the
 * chain, then the type of the outermost exception. The helpers rethrow the stored error, because
 * its type can only be told in a catch clause.
 */
#include "ui/feedback/loading/game_initialization_error_text.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/sqlite.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/failures/startup_exceptions.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/gateway/save_problem.h"

namespace paxhaven {

namespace {

constexpr auto Translate = Translations::Translate;

/// Every cause of the failure, outermost first.
std::string DescribeCauses(const Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ChainedException& chained) {
        // The error passed in is not part of the result, only what lies beneath it. For A caused
        // by B caused by C, the text is B and C, with a line break after each.
        if (const Error& inner = chained.InnerException()) return Describe(inner) + "\n" + DescribeCauses(inner);
    } catch (...) {
    }
    // Ends the recursion: the error has no inner one, or is of a type that carries none.
    return {};
}

/// A server that stays silent: somewhere in the chain, a wait has run out.
bool HasTimedOut(const Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TimeoutError&) {
        return true;
    } catch (const ChainedException& chained) {
        // The inner error is checked before the recursive call, since rethrowing an empty one is
        // undefined.
        return chained.InnerException() && HasTimedOut(chained.InnerException());
    } catch (...) {
    }
    return false;
}

// Takes what stands before the first ": ", so "SQLiteError: disk is full" gives "SQLiteError". A
// description without that separator comes back whole.
std::string ExceptionTypeName(const Error& error) {
    return Split(Describe(error), ": ").front();
}

// Goes by the wording of the causes, so these phrases must match the text that the network errors
// produce. Null means that no phrase was found and the other checks have to decide.
const char* NetworkKey(const std::string& causes) {
    if (Utils::HasNoInternet(causes)) return "Error/NoInternet";
    if (Contains(causes, "ResponseCode : 404, Method : GET")) return "Error/CDNContentDoesNotExist";
    if (Contains(causes, "ResponseCode : 502, Method : GET")) return "Error/ServerUnavailable";
    return nullptr;
}

/// None of them shows what SQLite said: the player can act on the kind of problem only.
const char* SaveProblemKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "Error/SaveDiskFull";
        case SaveProblem::Locked: return "Error/SaveLocked";
        case SaveProblem::ReadOnly: return "Error/SaveReadOnly";
        case SaveProblem::FromOlderGame: return "Error/SaveFromOlderGame";
        case SaveProblem::FromNewerGame: return "Error/SaveFromNewerGame";
        // Shares the general message below with values that have no case.
        case SaveProblem::Unreadable: break;
    }
    return "Error/SaveLoadFailed";
}

// An empty text makes GetErrorMessage send a second report and show the error's own message.
struct Diagnosis {
    /// For the player; nothing when the kind of failure is unknown.
    std::optional<std::string> text;
    std::string debugDescription;
};

Diagnosis Diagnose(const Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CDNCatalogFetchFailedException&) {
        return {Translate("Error/CDNCatalogFetchFailed"), "CDN catalog fetch failed"};
    } catch (const CDNCatalogUpdateFailedException&) {
        return {Translate("Error/CDNCatalogUpdateFailed"), "CDN catalog update failed"};
    } catch (const CDNDownloadSizeFetchFailedException&) {
        return {Translate("Error/CDNDownloadSizeFetchFailed"), "CDN download size fetch failed"};
    } catch (const CDNContentDownloadFailedException&) {
        return {Translate("Error/CDNContentDownloadFailed"), "CDN content download failed"};
    } catch (const BackendLoginFailedException&) {
        return {Translate("Error/BackendLoginFailed"), "Backend login failed"};
    } catch (const SaveLoadFailedException& failure) {
        // The kind of problem is read from the inner exception here, while a bare SQLiteError
        // further down is itself the source.
        return {Translate(SaveProblemKey(SaveProblemOf(failure.InnerException()))), "Save/Load failed"};
    } catch (const SceneLoadFailedException& failure) {
        return {ReplaceAll(Translate("Error/SceneLoadFailed"), "#SCENE", failure.SceneName),
                fmt::format("Scene load failed for scene '{}'", failure.SceneName)};
    } catch (const SceneUnloadFailedException& failure) {
        // Only a failure to unload LoadingScene has a text for the player. Any other scene leaves
        // it empty and is treated as unknown, though the report still names the scene.
        return {
            failure.SceneName == "LoadingScene" ? std::optional(Translate("Error/SceneUnloadFailed")) : std::nullopt,
            fmt::format("Scene unload failed for scene '{}'", failure.SceneName)};
    } catch (const SQLiteError&) {
        // A write into the save that failed on its own, before the loading.
        return {Translate(SaveProblemKey(SaveProblemOf(error))), "Save/Load failed"};
    } catch (...) {
        return {std::nullopt,
                fmt::format("Unknown exception type: {}. Details: {}", ExceptionTypeName(error), Describe(error))};
    }
}

}  // namespace

REFLECT(GameInitializationErrorText, _message, _panel);

Observable<Error> GameInitializationErrorText::PropertyToObserve() {
    return GameInitializationStatus::Error();
}

void GameInitializationErrorText::UpdateComponent(const Error& error) {
    // No error has been set yet, so the panel is left as it is.
    if (!error) return;
    _message->SetText(GetErrorMessage(error));
    _panel->SetActive(true);
}

std::string GameInitializationErrorText::GetErrorMessage(const Error& error) {
    const std::string causes = DescribeCauses(error);
    Log::Error("message: " + MessageOf(error));
    Log::Error("innerExceptionAsString: " + causes);
    // Network failures and timeouts return before the reports below; they leave only the two log
    // entries.
    if (const char* key = NetworkKey(causes)) return Translate(key);
    if (HasTimedOut(error)) return Translate("Error/ServerUnavailable");

    const Diagnosis diagnosis = Diagnose(error);
    // Sent for known and unknown kinds alike, so it comes before the text is looked at.
    DebugUtils::Report<GameInitializationErrorCustomException>(diagnosis.debugDescription, error);
    if (diagnosis.text) return *diagnosis.text;
    DebugUtils::ReportIssue(
        UnknownGameInitException(fmt::format("Exception of type {} was unknown", ExceptionTypeName(error)), error));
    return MessageOf(error);
}

}  // namespace paxhaven
