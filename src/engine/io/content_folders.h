#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paxhaven {

/// Where content is read from. The folders are found from the running program, wherever it was started.
class ContentFolders {
public:
    /// The checkout that the program was built in.
    static const std::filesystem::path& Project();
    /// The authored content.
    static std::filesystem::path Source();
    /// What the build made from it.
    static std::filesystem::path Baked();
    /// What the game made from it as it ran, kept for the next run: the meshes of models.
    static std::filesystem::path Cache();

    /// Puts another folder in front of these two until the statics are reset. Tests bring their fixtures this way.
    static void AddOverlay(std::filesystem::path folder);
    /// Every folder, in the order in which they are searched.
    static std::vector<std::filesystem::path> All();
    /// The first file of that relative path, such as "ui/theme.asset.yaml".
    static std::optional<std::filesystem::path> Find(std::string_view relativePath);

    /// Whether the two folders that every game reads are there, the authored content and what the build made of it.
    static bool AreThere();
    /// What a player who started a copy of the game away from its checkout, or a partial one, is told: the fault, the
    /// folders that were searched, each marked when it is not there, and how to start the game where it finds them.
    static std::string Explain(std::string_view fault, const std::vector<std::filesystem::path>& searched = All());
};

}  // namespace paxhaven
