// A page of the news, as the backend delivers it: read section by section, then whole, then built into models.

#include "fuzz.h"
#include "ui/framework/pages/lumeo_json.h"
#include "ui/framework/pages/lumeo_parser.h"
#include "ui/framework/pages/page_views.h"

using namespace paxhaven;

namespace {

// Builds the item's own model before its children's, depth first. The first item to throw ends the
// whole walk, since the guard is around the caller's first call.
void Visit(const lumeo::UIItemJsonField& item) {
    std::ignore = lumeo::ModelUtils::ToModel(item);
    for (const auto& child : item.Children) Visit(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    // Each way of reading gets the same text under a guard of its own, so a page that one refuses
    // still reaches the others.
    fuzz::ExpectClearError([&] {
        if (const auto header = LumeoParser::ParseHeader(text))
            std::ignore = VersionLibrary::Instance().IsVersionSupported(header->JsonVersion);
    });
    fuzz::ExpectClearError([&] {
        if (const auto rules = LumeoParser::ParseDisplayRules(text); rules && rules->Period)
            std::ignore = rules->Period->GetExpirationDateTime();
    });
    fuzz::ExpectClearError([&] { std::ignore = LumeoParser::ParsePage(text); });
    fuzz::ExpectClearError([&] {
        if (const auto root = LumeoParser::ParseRoot(text)) {
            // The image paths are gathered only from a tree whose every item could be built into a
            // model.
            Visit(*root);
            std::ignore = root->GetImagePathsInChildren();
        }
    });
    fuzz::ExpectClearError([&] {
        if (const auto page = LumeoParser::ParseAll(text)) std::ignore = page->Write();
    });
    return 0;
}
