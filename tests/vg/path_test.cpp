/*
 * Checks the mesh of a path component inside a real engine, which loads a one-object scene from a
 * temporary folder. The tests change the path through Trail() and read positions, colours and
 * texture coordinates back from GetMesh(). They also pin down when that mesh is rebuilt: a new
 * sprite is enough, while a new line needs Invalidate().
 */
#include "vg/path.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/file_source.h"
#include "engine/assets/sprite.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "support/temp_folder.h"
#include "vg/components.h"

namespace VG {
namespace {

using engine::Vec2;

// A straight path, 100 long and 20 wide, from a template.
class VgPathGraphic : public testing::Test {
protected:
    VgPathGraphic() {
        // The unnamed streams close at the end of their statements, so both files are complete
        // before the scene is loaded. The components are registered before that too, as the scene
        // contains a path.
        std::ofstream(m_Folder / "theme.xml") << "<theme/>";
        std::ofstream(m_Folder / "scene.xml") << R"(
            <object><path name="trail" color="#FF800040" m_StrokeWidth="20" m_StrokeCap="Butt"/></object>)";
        RegisterComponents(m_Engine.Components());
        m_Engine.LoadScene("scene");
        Trail().LineTo(100, 0);
    }

    static Path& Trail() { return engine::GetScene().Root().Find("trail").Get<Path>(); }

    static engine::SpritePtr SpriteOf(engine::Rect pixels) {
        // The texture measures 100 by 100, so a pixel rectangle turns into texture coordinates by
        // dividing by 100.
        const auto texture = std::make_shared<engine::Texture>(nullptr, "", engine::Vec2i(100));
        return std::make_shared<engine::Sprite>(engine::Sprite{.texture = texture, .rect = pixels});
    }

    // Triangles don't share vertices, so one corner can yield several entries.
    static std::vector<Vec2> UvsAt(Vec2 position) {
        std::vector<Vec2> uvs;
        for (const engine::Vertex& vertex : Trail().GetMesh().vertices) {
            if (vertex.position == position) uvs.push_back(vertex.uv);
        }
        return uvs;
    }

private:
    // The order matters: the engine reads from the folder and holds a pointer to the clock, so it
    // comes last and is destroyed first.
    support::TempFolder m_Folder;
    engine::ManualClock m_Clock{0};
    engine::Engine m_Engine{{engine::FileSource::FromFolder(m_Folder.Path()), m_Folder / "files", &m_Clock}};
};

TEST_F(VgPathGraphic, StretchesTheShownSpriteOverItsStroke) {
    EXPECT_THAT(UvsAt({102, 10}), testing::ElementsAre(Vec2(0), Vec2(0)));
    // The template's colour is red, green, blue, alpha: 80 in hex is 128 and 40 is 64.
    EXPECT_EQ(Trail().GetMesh().vertices.at(0).color, (engine::Color32{255, 128, 0, 64}));
    EXPECT_EQ(Trail().GetMesh().indices.size(), Trail().GetMesh().vertices.size());

    // The override wins although the other sprite is set after it: pixel (25, 50) gives (0.25,
    // 0.5). Setting it to null brings the plain sprite back.
    Trail().SetOverrideSprite(SpriteOf({{25, 50}, {75, 100}}));
    Trail().SetSprite(SpriteOf({{0, 0}, {100, 100}}));
    EXPECT_THAT(UvsAt({0, -10}), testing::Contains(Vec2(0.25, 0.5)));
    EXPECT_THAT(UvsAt({100, 10}), testing::Contains(Vec2(0.75, 1)));
    Trail().SetOverrideSprite(nullptr);
    EXPECT_THAT(UvsAt({100, 10}), testing::Contains(Vec2(1, 1)));
}

TEST_F(VgPathGraphic, IsRebuiltOnlyWhenAskedOrWhenItsSpriteChanges) {
    const engine::SpritePtr sprite = SpriteOf({{0, 0}, {100, 100}});
    Trail().SetSprite(sprite);
    // Building the mesh clears the dirty mark, so what follows shows that neither the same sprite
    // nor a new line sets it.
    Trail().GetMesh();
    Trail().SetSprite(sprite);
    Trail().LineTo(100, 50);
    EXPECT_FALSE(Trail().IsMeshDirty());

    for (const auto empty : {&Path::ClearPath, &Path::Rewind}) {
        Trail().LineTo(0, 50);
        Trail().Invalidate();
        EXPECT_FALSE(Trail().GetMesh().indices.empty());
        (Trail().*empty)();
        // Emptying the path takes effect without a call to Invalidate().
        EXPECT_TRUE(Trail().GetMesh().indices.empty());
    }
}

TEST_F(VgPathGraphic, DrawsADotUnderAFingerThatRestsOnTheFirstKey) {
    Trail().ClearPath();
    Trail().SetSprite(SpriteOf({{0, 0}, {100, 100}}));
    // Two equal points make a stroke without length. It is still drawn: (9, 17) is (7, 7) moved 2
    // along and half the width, 10, across.
    Trail().CatmullRomCurve(std::array{7.0f, 7.0f, 7.0f, 7.0f}, 4);
    EXPECT_THAT(UvsAt({9, 17}), testing::ElementsAre(Vec2(0), Vec2(0)));
}

}  // namespace
}  // namespace VG
