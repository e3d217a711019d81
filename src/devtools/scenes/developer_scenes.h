#pragma once

#include <string>

namespace paxhaven {

/// The developer's scenes that take the whole screen over the airport, such as the model viewer: the airport's
/// interface and camera make way while one is open, and come back when it closes.
struct DeveloperScenes {
    static constexpr char ModelViewer[] = "ModelViewer";
    static constexpr char QueueSimulator[] = "QueueSimulator";

    static void Open(const std::string& scene);
    static void Close(const std::string& scene);
};

}  // namespace paxhaven
