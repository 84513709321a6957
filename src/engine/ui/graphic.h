// Base of everything that is drawn. A subclass fills a mesh in its object's local space; the mesh is kept until the
// subclass calls MarkMeshDirty, or the colour or the rectangle changes.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
class Texture;

class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    Material GetMaterial() const { return m_Material; }
    void SetMaterial(Material material) { Change(m_Material, material); }
    // Whether presses inside the object's rectangle stop here.
    bool TakesPresses() const { return m_TakesPresses; }
    void SetTakesPresses(bool takes) { m_TakesPresses = takes; }

    void MarkMeshDirty();
    bool IsMeshDirty() const { return m_MeshDirty; }
    // Rebuilt first if need be.
    const Mesh& GetMesh();

    virtual void Draw(Painter& painter);
    // None for a graphic that is drawn with its canvas.
    virtual std::optional<int> OwnSortingOrder() const { return std::nullopt; }

    void Bind(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

protected:
    explicit Graphic(bool takesPresses = false) : m_TakesPresses(takesPresses) {}

    // The mesh is empty on entry.
    virtual void OnPopulateMesh(Mesh&) {}
    // Null draws plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }

    // The body of a setter whose field shapes the mesh.
    template <class T>
    void Reshape(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) m_MeshDirty = true;
    }

private:
    Color m_Color;
    Material m_Material = Material::Normal;
    bool m_TakesPresses;
    Mesh m_Mesh;
    Rect m_MeshRect;
    bool m_MeshDirty = true;
};

// Takes presses and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() : Graphic(true) {}
};

// A graphic that can leave its canvas's place in the drawing order for one of its own.
class SortedGraphic : public Graphic {
public:
    // Its own order, or else that of the canvas it is drawn with.
    int SortingOrder() const;
    void SetSortingOrder(int order) { Change(m_SortingOrder, order); }
    std::optional<int> OwnSortingOrder() const override { return m_SortingOrder; }

    void Bind(Fields& fields) override;

private:
    std::optional<int> m_SortingOrder;
};

}  // namespace engine
