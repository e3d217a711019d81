#pragma once

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/reactive/timers.h"

namespace paxhaven {

/// Whether an asset needs any of the labels, or all of them.
enum class MergeMode { Union, Intersection };

/// Loading as streams, which a task can await. Each does its work in the frame after the subscription.
class RemoteAssetUtils {
public:
    /// Each asset once, then the completion.
    template <class T>
    static Observable<Ref<T>> LoadAssets(Assets::Labels labels, MergeMode mode) {
        return NextFrame().SelectMany([labels = std::move(labels), mode] {
            return Observable<Ref<T>>::From(mode == MergeMode::Union ? LoadUnion<T>(labels)
                                                                     : Assets::LoadAll<T>(labels));
        });
    }
    /// The assets that have all the labels. A failure is logged, and the stream completes.
    template <class T>
    static Observable<Ref<T>> LoadAssetsUsingLegacy(Assets::Labels labels) {
        return LoadAssets<T>(std::move(labels), MergeMode::Intersection).CatchIgnore(&LogFailure);
    }

    /// The copy is made even if the subscriber has left, but not if the parent is gone: that fails the stream.
    static Observable<Ref<SceneObject>> InstantiateAsync(AssetReference<> reference, SceneNode parent = {});

    /// Fetches what that key or label needs from the content bucket. Gives the progress, from 0 to 1.
    static Observable<float> Download(std::string key);

private:
    template <class T>
    static std::vector<Ref<T>> LoadUnion(const Assets::Labels& labels) {
        std::vector<Ref<T>> assets;
        for (const std::string& label : labels) {
            for (const Ref<T>& asset : Assets::LoadAll<T>({label})) {
                if (std::find(assets.begin(), assets.end(), asset) == assets.end()) assets.push_back(asset);
            }
        }
        return assets;
    }
    static void LogFailure(const Error& error);
};

}  // namespace paxhaven
