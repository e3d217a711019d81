/*
 * Defines a separate type for each way the start-up can fail, each with a fixed text and an
 * optional cause. They derive from ChainedException and not from CustomException, whose
 * constructor would write a log entry and take a call stack. As the text does not vary, the
 * details of a failure are in InnerException() and, for scenes, in SceneName.
 */
#pragma once

#include "foundation/failures/custom_exception.h"

// The failures that end the start-up. The loading screen chooses its message by their type; they log nothing.

namespace paxhaven {

// The types are final siblings, so a handler for one never catches another; a handler for
// ChainedException catches them all.
struct BackendLoginFailedException final : ChainedException {
    explicit BackendLoginFailedException(std::exception_ptr inner = {})
        : ChainedException("Backend login failed", std::move(inner)) {}
};

struct SaveLoadFailedException final : ChainedException {
    explicit SaveLoadFailedException(std::exception_ptr inner = {})
        : ChainedException("Save file could not be loaded", std::move(inner)) {}
};

// The CDN failures share no base narrower than ChainedException, so code that treats them alike
// has to name each type.
struct CDNCatalogFetchFailedException final : ChainedException {
    explicit CDNCatalogFetchFailedException(std::exception_ptr inner = {})
        : ChainedException("CDN catalog fetch failed", std::move(inner)) {}
};

struct CDNCatalogUpdateFailedException final : ChainedException {
    explicit CDNCatalogUpdateFailedException(std::exception_ptr inner = {})
        : ChainedException("CDN catalog update failed", std::move(inner)) {}
};

struct CDNContentDownloadFailedException final : ChainedException {
    explicit CDNContentDownloadFailedException(std::exception_ptr inner = {})
        : ChainedException("CDN content download failed", std::move(inner)) {}
};

struct CDNDownloadSizeFetchFailedException final : ChainedException {
    explicit CDNDownloadSizeFetchFailedException(std::exception_ptr inner = {})
        : ChainedException("CDN download size fetch failed", std::move(inner)) {}
};

struct CDNInitializationFailedException final : ChainedException {
    explicit CDNInitializationFailedException(std::exception_ptr inner = {})
        : ChainedException("CDN initialization failed", std::move(inner)) {}
};

struct SceneLoadFailedException final : ChainedException {
    // The name is taken by value and moved into the field, so the failure owns it and outlives the
    // caller's string.
    explicit SceneLoadFailedException(std::string sceneName, std::exception_ptr inner = {})
        : ChainedException("Failed to load scene", std::move(inner)), SceneName(std::move(sceneName)) {}

    // Kept beside the text because what() is the same whichever scene failed.
    std::string SceneName;
};

struct SceneUnloadFailedException final : ChainedException {
    // The text is fixed here as well; read SceneName for the scene that was passed in.
    explicit SceneUnloadFailedException(std::string sceneName, std::exception_ptr inner = {})
        : ChainedException("Failed to unload Loading scene", std::move(inner)), SceneName(std::move(sceneName)) {}

    std::string SceneName;
};

}  // namespace paxhaven
