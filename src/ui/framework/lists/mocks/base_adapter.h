#pragma once

#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

/// A placeholder item. Mock components choose what they show by its seed.
struct MockModel final : ViewModel {
    VIEW_MODEL(MockModel);

    explicit MockModel(int seed) : Seed(seed) {}

    int Seed;
};

struct TemplateWithAmount {
    REFLECTED(TemplateWithAmount);

    Ref<SceneObject> _template;
    int _amount = 0;
};

/// Fills a list with placeholder rows, to try a screen before it has data. A template need not have a view holder.
class BaseAdapter final : public MultiViewTypeAdapter {
    REFLECTED(BaseAdapter, MultiViewTypeAdapter);

    std::vector<TemplateAndType> GetViewHoldersAndTypes() override;
    void DelayedStart() override;

    std::vector<TemplateWithAmount> _templates;
    /// One for each template.
    std::vector<std::uint32_t> _viewTypes;
};

}  // namespace paxhaven
