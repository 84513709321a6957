/*
 * Caches a graphic's mesh and rebuilds it only when Draw or another caller asks for it through
 * GetMesh. The colour counts as part of the mesh, whereas the material is handed over at each
 * draw.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::SetColor(Color color) {
    Reshape(m_Color, color);
}

void Graphic::MarkMeshDirty() {
    m_MeshDirty = true;
    MarkChanged();
}

const Mesh& Graphic::GetMesh() {
    // Comparing the rectangle catches a resize by layout, which marks nothing dirty. The flag is
    // cleared before the rebuild, so a mark made during it lasts until the next call.
    if (m_MeshDirty || m_MeshRect != GetObject().LocalRect()) {
        m_MeshDirty = false;
        m_MeshRect = GetObject().LocalRect();
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
    }
    return m_Mesh;
}

void Graphic::Draw(Painter& painter) {
    painter.DrawMesh(GetMesh(), MainTexture(), m_Material);
}

void Graphic::Bind(Fields& fields) {
    fields("color", m_Color);
    fields("material", m_Material);
    fields("hit", m_TakesPresses);
}

int SortedGraphic::SortingOrder() const {
    return m_SortingOrder ? *m_SortingOrder : Canvas::OrderOf(GetObject());
}

void SortedGraphic::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("order", m_SortingOrder);
}

}  // namespace engine
