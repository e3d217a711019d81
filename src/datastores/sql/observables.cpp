/*
 * Wraps statements as streams that run on the main thread at each subscription. The text is
 * rendered when the stream is made and kept with a shared pointer to the runner, so neither the
 * statement nor the Database has to live on.
 */
#include "datastores/sql/observables.h"

#include "datastores/sql/statement_runner.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

namespace {

stream::Source OnMainThread(std::function<void(stream::Sink&)> run) {
    return [run = std::move(run)](const stream::SinkPtr& out) {
        // Holds copies, because a posted run starts after this function has returned.
        const auto runToEnd = [run, out] {
            try {
                run(*out);
            } catch (...) {
                out->OnError(std::current_exception());
                // Leaves here so that OnCompleted does not follow OnError.
                return;
            }
            out->OnCompleted();
        };
        if (MainThread::IsCurrent()) {
            runToEnd();
        } else {
            MainThread::Post(runToEnd);
        }
    };
}

}  // namespace

Observable<int> ToWriteObservable(const sql::Query& query, const Database& database) {
    if (query.Ignore()) return Observable<int>::Return(0);
    return Observable<int>(OnMainThread([text = query.Text(), runner = database.Runner()](stream::Sink& out) {
        // The sink gets a pointer to a parameter, valid only during the call.
        runner->Write(text, [&out](int changedRows) { out.OnNext(&changedRows); });
    }));
}

stream::Source sql::ReadSource(const Query& query, const Database& database, RowEmitter emitRow) {
    return OnMainThread([text = query.Text(), runner = database.Runner(), emitRow](stream::Sink& out) {
        runner->Read(text, [&](const SQLiteDataReader& reader) { emitRow(reader, out); });
    });
}

}  // namespace paxhaven
