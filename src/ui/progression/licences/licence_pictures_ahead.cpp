#include <set>
#include <string>
#include <vector>

#include "app/startup/game_ready_behaviour.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/textures_storage.h"
#include "engine/core/errors.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "progression/licences/licence_screen_manager.h"
#include "ui/progression/licences/licence_seasons.h"

namespace paxhaven {

/// Reads the licences' pictures from the bucket once the airport is there, one after another, and keeps them decoded,
/// so that the licence screen opens with its badges, their backgrounds and the conditions' pictures rather than with
/// their placeholders: a first download could take seconds on a busy machine.
class LicencePicturesAhead final : public GameReadyBehaviour {
    REFLECTED(LicencePicturesAhead, GameReadyBehaviour);

    void OnGameReady() override {
        std::vector<std::string> urls;
        std::set<std::string> seen;
        const auto add = [&](const std::string& url) {
            if (!url.empty() && seen.insert(url).second) urls.push_back(url);
        };
        for (const auto& licence : LicenceScreenManager::Instance()->AllLicences()) {
            const LicenceScreenLicenceData& data = *licence->LicenceData();
            if (BelongsToAnEventThatIsOver(data)) continue;
            add(data.IconUrl());
            add(data.BackgroundUrl());
            for (const auto& condition : licence->Conditions()) add(condition->Data().IconUrl().value_or(""));
        }
        Observable<bool>(ImageStorage::Instance().Ready())
            .WhereTrueOnce()
            .SelectMany([this, urls] {
                return Observable<std::string>::From(urls).SelectMany(
                    [this](const std::string& url) { return Read(url); }, 1);
            })
            .Subscribe()
            .AddTo(this);
    }

    /// One unit when it is done, also after a failure, which is logged.
    Observable<Unit> Read(const std::string& url) {
        return TexturesStorage::Instance()
            .ReadPicture(url)
            .Select([this](const Ptr<SharedTexture2D>& texture) {
                _read.push_back(texture);
                return Unit();
            })
            .Catch([url](const Error& error) {
                Logs::License.Warning().Write("Reading ahead \"{}\": {}", url, MessageOf(error));
                return Observable<Unit>::Return(Unit());
            });
    }

    /// Alive for as long as the airport, as the screen's images share them.
    std::vector<Ptr<SharedTexture2D>> _read;
};
REFLECT(LicencePicturesAhead);

}  // namespace paxhaven
