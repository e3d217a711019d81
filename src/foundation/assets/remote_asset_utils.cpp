/*
 * Backs the streams with a task that copies a template, a bucket download mapped to its progress,
 * and the log call that LoadAssetsUsingLegacy hands its failures to.
 */
#include "foundation/assets/remote_asset_utils.h"

#include "engine/tasks/task.h"
#include "foundation/failures/custom_exception.h"
#include "foundation/logging/package_logs.h"
#include "platform/remote/content_bucket.h"

namespace paxhaven {
namespace {

// Both parameters are taken by value, since the coroutine has to keep them across the co_await.
Task<Ref<SceneObject>> InstantiateNextFrame(AssetReference<> reference, Ref<SceneObject> parent) {
    co_await NextFrame();
    try {
        // IsSet tells a parent that was never given from one that is gone by now; dereferencing
        // the latter fails, and the catch below wraps that failure.
        co_return Instantiate(reference.Load(), parent.IsSet() ? SceneNode(*parent) : SceneNode());
    } catch (...) {
        throw ChainedException("Template instantiation failed: " + reference.Address(), std::current_exception());
    }
}

}  // namespace

Observable<Ref<SceneObject>> RemoteAssetUtils::InstantiateAsync(AssetReference<> reference, SceneNode parent) {
    return Observable<Ref<SceneObject>>::Defer([reference = std::move(reference), parent = Ref(parent.Get())] {
        return InstantiateNextFrame(reference, parent).ToObservable();
    });
}

Observable<float> RemoteAssetUtils::Download(std::string key) {
    return IContentBucket::Instance().DownloadDependencies({std::move(key)}).Select([](const DownloadStatus& status) {
        return status.Percent();
    });
}

void RemoteAssetUtils::LogFailure(const Error& error) {
    tolvar::Logs::RemoteAssets.Exception(error).Write();
}

}  // namespace paxhaven
