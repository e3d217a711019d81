#pragma once

#include "datastores/sql/database.h"
#include "engine/reactive/observable.h"

// Statements as lazy streams. Each subscription runs the query again: before Subscribe returns on the main thread, and
// on its next frame from any other. A run cannot be cancelled. A failure, the subscriber's own included, ends the
// stream. A stream may outlive its database, and then fails.

namespace paxhaven {

/// For each statement of the query, the number of rows it changed.
Observable<int> ToWriteObservable(const sql::Query& query, const Database& database);

namespace sql {
using RowEmitter = void (*)(const SQLiteDataReader&, stream::Sink&);
stream::Source ReadSource(const Query& query, const Database& database, RowEmitter emitRow);
}  // namespace sql

/// Each row, as anything that ReadRow gives.
template <class T = std::vector<std::string>>
Observable<T> ToReadObservable(const sql::Query& query, const Database& database) {
    return Observable<T>(sql::ReadSource(query, database, [](const SQLiteDataReader& reader, stream::Sink& out) {
        const T row = ReadRow<T>(reader);
        out.OnNext(&row);
    }));
}

}  // namespace paxhaven
