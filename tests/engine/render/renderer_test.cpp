/*
 * Drives Renderer in two ways. The Drawing tests give it devices that put nothing on a screen, and
 * judge batches, uploads, live textures and whether a redraw is due; the Pixels tests draw into an
 * offscreen window and read the colours back. In both, a scene is loaded from XML into the
 * fixture's engine and Draw renders it. IsStale tells whether something visible has changed since
 * the last Draw.
 */
#include "engine/render/renderer.h"

#include "engine/assets/file_source.h"
#include "engine/platform/window.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/null_device.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/recording_device.h"
#include "support/wait_until.h"

namespace engine {
namespace {

class Drawing : public support::EngineTest {
protected:
    Object& LoadWidgets() { return Load(ReadFile(LEXIVO_SOURCE_DIR "/tests/engine/widgets.xml").value()); }

    engine::NullDevice m_Device;
    Renderer m_Renderer{m_Device};
};

TEST_F(Drawing, AFrameIsDrawnOnlyAfterAVisibleChange) {
    Object& widgets = LoadWidgets();
    Object& hidden = Load(R"(<text active="false"/>)");
    Text& title = widgets.Find("title").Get<Text>();
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, false},
        {[&] { title.SetText(title.GetText()); }, false},
        {[&] { hidden.Get<Text>().SetText("Unseen"); }, false},
        {[&] { title.SetText("New"); }, true},
        {[&] { title.SetAlpha(0.5f); }, true},
        {[&] { Press(CenterOf(widgets.Descendant("play"))); }, true},
        {[&] { widgets.Find("bar").MoveToFront(); }, true},
        {[&] { widgets.Find("bar").Destroy(); }, true},
        {[&] { widgets.Find("tiles").SetParent(hidden); }, true},
        {[&] {
             m_Engine->Resize({500, 500});
         },
         true},
    };
    // Gives whatever still moves after loading time to come to rest; otherwise the first case,
    // which changes nothing, could look stale.
    Wait(2);
    for (int index = 0; const auto& [change, redraws] : cases) {
        // Clears what the case before left stale. The cases share one scene, so their order
        // matters: bar is moved to the front before it is destroyed.
        m_Renderer.Draw();
        change();
        Step(3);
        EXPECT_EQ(m_Renderer.IsStale(), redraws) << "case " << index;
        ++index;
    }
}

TEST_F(Drawing, AScreenOfWidgetsTakesAFewBatches) {
    LoadWidgets();
    Wait(0.5);
    m_Renderer.Draw();
    EXPECT_THAT(m_Renderer.LastFrame().batches.size(), testing::AllOf(testing::Gt(0), testing::Le(4)));
}

TEST_F(Drawing, AFirstFrameUsesWhatWasDecodedForItElsewhere) {
    Load(R"(<image sprite="UIRes/Kit/pill"/>)");
    TextureCache::Decodings decoded = Renderer::DecodeNextFrame(PictureLoading::Blocking);
    ASSERT_EQ(decoded.size(), 1u);
    auto& [key, decoding] = *decoded.begin();
    // A decoding still running, or deferred until asked for, would not be ready after a wait of
    // zero.
    EXPECT_EQ(decoding.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "decoded on this thread";

    // Stood in for by a picture that only the handed-over decoding has.
    constexpr Color32 kMarked{1, 2, 3, 255};
    std::promise<TextureCache::Decoded> marked;
    marked.set_value({Bitmap({3, 3}, kMarked), false});
    decoding = marked.get_future();
    support::RecordingDevice device;
    Renderer renderer(device, PictureLoading::Blocking, std::move(decoded));
    renderer.Draw();
    EXPECT_TRUE(std::ranges::any_of(device.uploads, [&](const Bitmap& upload) {
        // The 3 by 3 picture is uploaded with a border of one pixel, so it measures 5 by 5 and its
        // centre is at 2, 2.
        return upload.size == Vec2i(5, 5) && upload.At(2, 2) == kMarked;
    }));
}

TEST_F(Drawing, ALargePictureShowsAtOnceAndSharpensWhenItIsDecoded) {
    Renderer renderer(m_Device, PictureLoading::Background);
    Load(R"(<image sprite="Backdrops/home"/>)");
    renderer.Draw();
    const TextureId standIn = renderer.LastFrame().batches.at(0).texture;
    // A decoding that finishes in the background makes the renderer stale, though the scene did
    // not change.
    ASSERT_TRUE(support::WaitUntil([&] { return renderer.IsStale(); }));
    renderer.Draw();
    EXPECT_NE(renderer.LastFrame().batches.at(0).texture, standIn);
    EXPECT_FALSE(renderer.IsStale());
}

TEST_F(Drawing, ADamagedPictureIsReportedOnce) {
    // Only the first 60 bytes are kept, which breaks the picture off.
    AddFile("Cut.png", m_Options.assets->Read("UIRes/default.png", 60).value());
    Load(R"(<image sprite="Cut"/>)");
    m_Renderer.Draw();
    m_Renderer.Draw();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut")));
}

TEST_F(Drawing, TheAtlasKeepsWhatIsOnScreenAndShedsWhatIsNot) {
    // At this size a page holds 21 of these pictures, in rows of 7, and the atlas' budget is one page.
    m_Engine->Resize({540, 960});
    const std::string file = (m_Folder.Path() / "tile.png").string();
    ASSERT_TRUE(Bitmap({256, 256}, {200, 100, 50, 255}).SavePng(file));
    const std::string png = ReadFile(file).value();
    // Loads 30 pictures with the same bytes but names of their own, so each takes its own place in
    // the atlas. Size 512 comes to 256 pixels at half the reference size.
    const auto screenOf = [&](char name) -> Object& {
        std::string xml = "<object>";
        for (int i = 0; i < 30; ++i) {
            AddFile(fmt::format("Atlas/{}{}.png", name, i), png);
            xml += fmt::format(R"(<image sprite="Atlas/{}{}" size="512"/>)", name, i);
        }
        return Load(xml + "</object>");
    };
    support::RecordingDevice device;
    Renderer renderer(device);
    const auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            renderer.Draw();
        }
    };

    Object& first = screenOf('a');
    // Thirty pictures need two pages, 21 on the first and 9 on the second, which already exceeds
    // the budget.
    drawFrames(1);
    const std::set<TextureId> firstPages = device.live;
    const size_t uploads = device.uploads.size();
    drawFrames(100);
    EXPECT_EQ(device.uploads.size(), uploads) << "a screen over the budget is packed anew";
    EXPECT_EQ(device.live, firstPages);

    // The second screen fills the room left on the first one's last page, and its first page goes out of use.
    first.SetActive(false);
    // Of the new 30, 12 go beside the earlier 9 and 18 onto a new page. With the old first page
    // dropped, the count is two again.
    screenOf('b');
    drawFrames(100);
    EXPECT_EQ(device.live.size(), firstPages.size());
    EXPECT_FALSE(device.live.contains(*firstPages.begin())) << "an undrawn page is kept";
}

// Through OpenGL, at a quarter of the reference size.
class Pixels : public support::EngineTest {
protected:
    static constexpr Vec2i kSize{270, 480};

    Pixels() { m_Engine->Resize(kSize); }

    Bitmap Picture() {
        Step();
        m_Renderer.Draw();
        return m_Window.ReadPixels();
    }

    // As large as the engine's screen, so that layout and picture pixels agree, and declared
    // before the renderer that is built from it.
    Window m_Window{{.size = kSize, .offscreen = true}};
    Renderer m_Renderer{m_Window};
};

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

TEST_F(Pixels, BlendClipAndSortAsTheTemplateSays) {
    // Each is drawn over blue, and looked at above and to the right of the centre.
    const std::pair<const char*, Color32> cases[] = {
        {R"(<image size="100" pos="50 50" color="#FF0000"/>)", {255, 0, 0}},
        {R"(<object opacity="0.5"><image size="400" color="#FF0000"/></object>)", {128, 0, 127}},
        {R"(<image size="400" color="#FF000080" material="additive"/>)", {128, 0, 255}},
        {R"(<clip size="400" pos="0 -200"><image size="900"/></clip>)", {0, 0, 255}},
        {R"(<clip size="400" pos="0 200"><image size="900"/></clip>)", {255, 255, 255}},
        {R"(<image size="400" color="#00FF00"><Canvas order="1"/></image><image size="400"/>)", {0, 255, 0}},
        {R"(<image size="400" fill="0.5"/>)", {0, 0, 255}},
        {R"(<image size="400" fill="0.25" fillFrom="radial"/>)", {255, 255, 255}},
        {R"(<image size="400" pivot="0 0" sprite="UIRes/Kit/fade" pos="0 -345"/>)", {255, 255, 255}},
        {R"(<image size="600" pivot="0 0" sprite="UIRes/Kit/rounded_16" pos="35 35"/>)", {255, 255, 255}},
    };
    // Half-transparent red lowers the blue to 127 when blended, but leaves it at 255 when the
    // material is additive.
    for (const auto& [xml, expected] : cases) {
        Object& root = Load(fmt::format(R"(<image anchor="fill" color="#0000FF">{}</image>)", xml));
        // The centre of pixel 147, 227 lies 12.5 pixels right of and above the middle, which is 50
        // units at four units a pixel. The clip at 0 -200 spans -400 to 0 vertically and leaves
        // that point out, while the one at 0 200 takes it in. The fade image spans -345 to 55, so
        // the point lies 5 units below its top edge; in the rounded image it lies 15 units in from
        // the lower left corner.
        EXPECT_THAT(Picture().At(kSize.x / 2 + 12, kSize.y / 2 - 13), IsColor(expected.r, expected.g, expected.b))
            << xml;
        // Removed at once, or the next case would share the screen with this one.
        root.DestroyNow();
    }
}

TEST_F(Pixels, ACameraDrawsItsLayerInsideItsViewport) {
    Object& camera = Load(R"(<camera drawnLayer="3"><image layer="3" size="9000"/></camera>)");
    // The lower left quarter: x below 135 and, as picture rows count downwards, y from 240 on. The
    // three points lie inside it, to its right and above it.
    camera.Get<Camera>().SetViewport({{0, 0}, {0.5f, 0.5f}});
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(130, 245), IsColor(255, 255, 255));
    EXPECT_THAT(picture.At(140, 245), IsColor(0, 0, 0));
    EXPECT_THAT(picture.At(130, 235), IsColor(0, 0, 0));
}

TEST_F(Pixels, CapitalsStandInTheMiddleOfTheirRectangle) {
    Load(R"(<text anchor="fill" fontSize="200">HOH</text>)");
    const Bitmap picture = Picture();
    // Starts inside out, so that the first bright pixel sets all four sides. Half a pixel is added
    // below to measure from pixel centres.
    Rect ink{Vec2(kSize), Vec2(0)};
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            if (picture.At(x, y).r > 128) ink = ink.Including(Vec2(x, y) + 0.5f);
        }
    }
    EXPECT_LE(Length(ink.Center() - Vec2(kSize) / 2.0f), 1.2f);
    // Font size 200 is 50 pixels at a quarter of the reference size.
    EXPECT_NEAR(ink.Height(), 50 * Font::kCapHeight, 2);
}

}  // namespace
}  // namespace engine
