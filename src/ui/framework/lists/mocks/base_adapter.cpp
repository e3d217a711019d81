#include "ui/framework/lists/mocks/base_adapter.h"

#include "engine/scene/scene.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/holders/view_holders.h"

namespace paxhaven {

REFLECT(TemplateWithAmount, _template, _amount);
REFLECT(BaseAdapter, _templates);

std::vector<MultiViewTypeAdapter::TemplateAndType> BaseAdapter::GetViewHoldersAndTypes() {
    const Ref<SceneObject> root = SceneObject::Create("Cached View Holders", this);
    root->SetActive(false);

    std::vector<TemplateAndType> result;
    std::uint32_t viewType = std::numeric_limits<std::uint32_t>::max();
    for (const TemplateWithAmount& entry : _templates) {
        Ref<ViewHolder> holder = entry._template->GetComponentInChildren<ViewHolder>();
        if (!holder || holder.Is<BaseViewHolder>()) {
            const Ref<SceneObject> copy = Instantiate(holder ? Ref(&holder->GetSceneObject()) : entry._template, root);
            copy->GetOrAddComponent<ModelHolder>();
            holder = copy->GetOrAddComponent<BaseViewHolder>();
            holder->SetViewType(viewType);
        }
        --viewType;
        _viewTypes.push_back(holder->GetViewType());
        result.push_back(Showing<MockModel>(holder));
    }
    return result;
}

void BaseAdapter::DelayedStart() {
    for (std::size_t i = 0; i < _templates.size(); ++i)
        for (int row = 0; row < _templates[i]._amount; ++row) Add({_viewTypes[i], MockModel(Count())});
    MultiViewTypeAdapter::DelayedStart();
}

}  // namespace paxhaven
