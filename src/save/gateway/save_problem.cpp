/*
 * Reduces an exception to one SaveProblem by rethrowing it and sorting it by type. Wrapped
 * exceptions are followed inwards by recursion until a cause is recognised or the chain ends.
 */
#include "save/gateway/save_problem.h"

#include <filesystem>
#include <system_error>

#include "engine/io/sqlite.h"
#include "foundation/failures/custom_exception.h"

namespace paxhaven {

namespace {

std::optional<SaveProblem> ProblemOfCode(const std::error_code& code) {
    // std::errc has no name for an exceeded disk quota, so EDQUOT is compared by its raw value.
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT)
        return SaveProblem::DiskFull;
    if (code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
        code == std::errc::operation_not_permitted)
        return SaveProblem::ReadOnly;
    return std::nullopt;
}

}  // namespace

SaveProblem SaveProblemOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined. This also ends the recursion at a wrapper without an
    // inner exception.
    if (!error) return SaveProblem::Unreadable;
    try {
        std::rethrow_exception(error);
    } catch (const SaveRefusedError& refusal) {
        return refusal.Problem();
    } catch (const SQLiteError& failure) {
        if (failure.IsDiskFull()) return SaveProblem::DiskFull;
        if (failure.IsLocked()) return SaveProblem::Locked;
        if (failure.IsReadOnly()) return SaveProblem::ReadOnly;
    } catch (const std::filesystem::filesystem_error& failure) {
        if (const auto problem = ProblemOfCode(failure.code())) return *problem;
    } catch (const ChainedException& chained) {
        return SaveProblemOf(chained.InnerException());
    } catch (...) {
    }
    // SQLite and filesystem errors that match none of the tests above end here too.
    return SaveProblem::Unreadable;
}

}  // namespace paxhaven
