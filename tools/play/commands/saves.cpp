// The save file and its copy in the cloud.

#include "economy/wallet/currency_manager.h"
#include "engine/core/date_time.h"
#include "engine/io/file.h"
#include "play/command.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_client_utils.h"

namespace paxhaven::play {
namespace {

CurrencyType ReadCurrency(Arguments& arguments) {
    const auto type = ParseEnum<CurrencyType>(arguments.Text());
    if (!type) throw Failure("there is no such currency");
    return *type;
}

void SetBalance(Player&, Arguments& arguments) {
    const int amount = arguments.Integer();
    CurrencyManager::SetAmount(ReadCurrency(arguments), amount);
}

void UploadSave(Player& player, Arguments& arguments) {
    const bool isAllowed = !arguments.Accept("refused");
    const auto uploaded = Make<bool>(false);
    BackendClientUtils::UploadUserSave([uploaded] { *uploaded = true; }, {}, BackendSaveType::Normal);
    if (player.RunUntil([uploaded] { return *uploaded; }, TimeSpan::FromSeconds(2)) != isAllowed) {
        throw Failure(isAllowed ? "the save was not uploaded" : "the save was uploaded");
    }
}

void RestartWith(Player& player, Arguments& arguments) {
    const std::filesystem::path file = UserSaveManager::GetSavePath();
    player.Quit();
    if (arguments.Accept("older-save")) {
        const std::chrono::sys_seconds yesterday(std::chrono::seconds(WallClock::UtcNow().AddDays(-1).ToUnixSeconds()));
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(yesterday));
    } else if (arguments.Accept("damaged-save")) {
        WriteFileAtomically(file, std::string(8192, '?'));
    } else {
        throw Failure("expected older-save or damaged-save");
    }
    player.Start();
}

const Command commands[] = {
    {"set-balance", "N CURRENCY", "Gives the wallet exactly that much", SetBalance},
    {"upload-save", "[refused]", "Sends the save to the cloud now", UploadSave},
    {"restart-with", "older-save|damaged-save", "Restarts after backdating or ruining the save file", RestartWith},
};

}  // namespace
}  // namespace paxhaven::play
