#include "levels/spotlight.h"

#include "core/game_main.h"

namespace lexivo {

void Spotlight::Bind(Fields& fields) {
    fields("m_Layer", m_Layer);
    fields("m_Target", m_Target);
}

void Spotlight::OnLateUpdate() {
    if (const LayerMain* layer = GameMain::Instance()->GetLayer(m_Layer))
        GetObject().SetWorldPosition(layer->Child(m_Target).WorldPosition());
}

}  // namespace lexivo
