// Calls exposed methods whenever its object changes size. The template lists each as a path and a method:
// m_OnRectTransformDimensionsChange="..:OnBoardResized, #hud:Refit".
#pragma once

#include <vector>

#include "core/common.h"

namespace lexivo {

struct RectTransformHandler {
    Ref<Object> target;
    std::string method;
};

using RectTransformEvent = std::vector<RectTransformHandler>;

void ParseField(RectTransformHandler& field, std::string_view text, const engine::BindContext& context);
void RemapField(RectTransformEvent& field, const engine::CopyMap& copies);

class RectTransformListener : public Component {
public:
    RectTransformEvent m_OnRectTransformDimensionsChange;

    void Bind(Fields& fields) override;

protected:
    void OnRectChanged() override;
};

}  // namespace lexivo
