#pragma once

#include <filesystem>

#include "services/notification_package/notifications_platform.h"

namespace paxhaven {

/// Keeps the pending notifications in one binary file: a version byte, a count, then each notification's fields.
/// Integers are little-endian, texts carry their length in bytes as a 7-bit variable-length number, and times are
/// ticks of 100 ns since the year 1 of the local clock.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 0;

    explicit DefaultSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

    /// Replaces the file. Throws IoError when it cannot be written.
    void Serialize(const std::vector<Ptr<PendingNotification>>& notifications) override;
    /// None without a file. Throws IoError for a file that cannot be read, ends too soon or counts below zero.
    std::optional<std::vector<Ptr<IMobileNotification>>> Deserialize(IMobileNotificationsPlatform& platform) override;

private:
    std::filesystem::path _filename;
};

}  // namespace paxhaven
