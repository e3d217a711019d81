#include <fstream>

#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "platform/local_service.h"
#include "platform/review/in_app_review.h"

namespace paxhaven {

namespace {

/// Shows nothing: it writes each prompt that it would show to "requests.jsonl" of its folder, where a test can read
/// them.
class LocalInAppReview final : public IInAppReview, LocalService {
public:
    LocalInAppReview() : LocalService("review") {}

    Observable<std::string> RequestReviewFlow() override {
        return Answer("RequestReviewFlow", [] { return std::string("local-review"); });
    }

    Observable<Unit> LaunchReviewFlow(const std::string& token) override {
        return Answer("LaunchReviewFlow", [this, token] {
            AppendRecord(File(), {{"token", token}});
            return Unit();
        });
    }

    std::vector<std::int64_t> Requests() const override {
        std::vector<std::int64_t> times;
        std::ifstream lines(File());
        for (std::string line; std::getline(lines, line);) {
            const Json record = Json::parse(line, nullptr, false);
            if (record.is_object() && record.contains("time") && record["time"].is_number_integer())
                times.push_back(record["time"].get<std::int64_t>());
        }
        return times;
    }

private:
    std::filesystem::path File() const { return Folder() / "requests.jsonl"; }
};

Static<LocalInAppReview> review;

}  // namespace

IInAppReview& IInAppReview::Instance() {
    return *review;
}

}  // namespace paxhaven
