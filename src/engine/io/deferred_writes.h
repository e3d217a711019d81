#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace paxhaven {

/// Files written whole, as WriteFileAtomically writes them, that a start may leave for after its first playable
/// frame: what the game keeps for itself and has told no player is saved (its preferences, the state of the services
/// on this computer), which a start killed before them makes again. Each such write of a start waits for the disk,
/// and the player for the start. Main thread only.
///
/// While held, Write keeps the file's bytes in memory, and Read gives them as the file's. Once released, what was kept
/// is written one file at the end of each frame, first kept first written, each as WriteFileAtomically writes it; all
/// of it at once when the game loses the focus or quits (which also lets go), when the data folder closes, at a reset,
/// or before a file that is written now: the files reach the disk in the order they were written, and a write that the
/// game reports as saved never lands before one that came before it.
class DeferredWrites {
public:
    /// From now on, until Release, Write keeps what it is given. A hold that has lasted three seconds, as a start that
    /// waits for the player or the network does, lets go by itself.
    static void Hold();
    /// What was kept is written over the frames that follow this one, and Write writes at once again once it is.
    static void Release();
    static bool IsHeld();

    /// Writes the file now (WriteFileAtomically, which throws IoError) or, while held or while files wait, after them.
    /// Replaces what was kept for it, which keeps its place in the order.
    static void Write(const std::filesystem::path& file, std::string bytes);
    /// Writes what waits, then the file, in the place of what was kept for it: for what the game reports as saved,
    /// or writes beside a file that it writes now.
    static void WriteNow(const std::filesystem::path& file, std::string_view bytes);
    /// What the file holds for the game: the bytes kept for it, or what it holds on the disk (nothing when it is
    /// missing or cannot be read).
    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// How many files wait to be written.
    static std::size_t Waiting();
    static bool Waits(const std::filesystem::path& file);
    /// Writes every file that waits, now. A file that cannot be written is logged, and the others are written.
    static void WriteAll();
};

}  // namespace paxhaven
