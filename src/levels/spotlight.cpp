/*
 * On every late update, moves its object to the centre of the target's rectangle in world
 * coordinates, or leaves it alone while that layer is absent.
 */
#include "levels/spotlight.h"

#include "core/game_main.h"

namespace lexivo {

void Spotlight::Bind(Fields& fields) {
    fields("m_Layer", m_Layer);
    fields("m_Target", m_Target);
}

void Spotlight::OnLateUpdate() {
    const LayerMain* layer = GameMain::Instance()->GetLayer(m_Layer);
    if (!layer) return;
    const Object& target = layer->Child(m_Target);
    GetObject().SetWorldPosition(target.ToWorld(target.LocalRect().Center()));
}

}  // namespace lexivo
