/*
 * Loads markup into a running engine and checks the objects, references and errors that come out.
 * The fixture registers the Holder component and the file Frame.xml; the tests include that frame,
 * fill its slots, copy templates and load others from packed archives. Holder is the probe: it
 * binds a number, a reference and a list of references, and notes at creation whether its label
 * could already be read. Markup that cannot be loaded has to end in a MarkupError that names the
 * cause.
 */
#include "engine/assets/archive.h"
#include "engine/assets/markup.h"
#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Holder : Component {
    int count = 0;
    Ref<Text> label;
    std::vector<Ref<Object>> keys;
    std::string labelAtCreate;

    void Bind(Fields& fields) override {
        fields("count", count);
        fields("label", label);
        fields("keys", keys);
    }
    // Shows whether references are in place by the time of creation. The string also stays empty
    // if OnCreate has not run.
    void OnCreate() override { labelAtCreate = label ? label->GetText() : ""; }
};

// Lists direct children only and in their order, so a test sees where a slot put its content as
// well as what it put there.
std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.Children()) names.push_back(child->Name());
    return names;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class Templates : public support::EngineTest {
protected:
    Templates() {
        Register<Holder>("Holder");
        // The title has no default and must be passed, while icon may be left out, and then its
        // object is too. The unnamed slot takes the loose content of an include. The foot slot
        // shows its own "plain" object unless a fill replaces it.
        AddFile("Frame.xml", R"(<object size="100">
              <param name="title"/> <param name="icon" default=""/>
              <text name="title">${title}!</text>
              <object name="icon" if="${icon}"/>
              <object name="body"><slot/></object>
              <slot name="foot"><object name="plain"/></slot>
            </object>)");
    }
};

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    // Pairs a fault with a piece of its message; an empty mention leaves just the file and line to
    // check.
    const std::pair<const char*, const char*> cases[] = {
        {"<image", ""},
        {"</object><object>", "one root"},
        {"<Nonsense/>", "Nonsense"},
        {R"(<object colour="red"/>)", "colour"},
        {R"(<object size="wide"/>)", "wide"},
        {R"(<image color="puce"/>)", "puce"},
        {R"(<image sprite="../../outside"/>)", "not a sprite"},
        {R"(<text style="none_such"/>)", "none_such"},
        {R"(<Holder label="missing"/>)", "missing"},
        {R"(<Holder label="."/>)", "no engine::Text"},
        {R"(<text>${nobody}</text>)", "nobody"},
        {R"(<include src="Gone"/>)", "Gone"},
        {R"(<include src="Frame"/>)", "title"},
        {R"(<include src="Frame" title="" typo="1"/>)", "typo"},
        {R"(<include src="Frame" title=""><fill slot="head"/></include>)", "head"},
        {"<scrollView/>", "content"},
        {R"(<Animator><state name="a" next="b"/></Animator>)", "no state"},
        {R"(<Animator><state name="a"><active keys="0: false"/></state></Animator>)", "below"},
    };
    for (int file = 1; const auto& [faulty, mention] : cases) {
        const std::string xml = fmt::format("<object>\n\n{}</object>", faulty);
        EXPECT_THAT([&] { Load(xml); },
                    ThrowsMessage<MarkupError>(
                        AllOf(testing::StartsWith(fmt::format("test{}.xml:3: ", file)), HasSubstr(mention))))
            << faulty;
        // Load numbers its files, and a failed load uses up a number too.
        ++file;
    }
    // A failed load must not leave a half-built object on the canvas.
    EXPECT_EQ(RootCanvas().ChildCount(), 0);
}

TEST_F(Templates, AnIncludeTakesParametersFillsAndOverrides) {
    Object& plain = Load(R"(<include src="Frame" title="Hi"/>)");
    EXPECT_THAT(ChildNames(plain), ElementsAre("title", "body", "plain"));
    EXPECT_EQ(plain.Find("title").Get<Text>().GetText(), "Hi!");

    // An empty title still counts as given. The Holder becomes a component of the frame's root,
    // not a child, and the repeat includes its upper bound, so it makes row1 and row2.
    Object& full = Load(R"(<include src="Frame" title="" icon="yes" size="30 40">
          <Holder count="3"/>
          <repeat var="i" from="1" to="2"><object name="row${i}"/></repeat>
          <fill slot="foot"><object name="ok"/></fill>
        </include>)");
    EXPECT_THAT(ChildNames(full), ElementsAre("title", "icon", "body", "ok"));
    EXPECT_THAT(ChildNames(full.Find("body")), ElementsAre("row1", "row2"));
    EXPECT_EQ(full.Size(), Vec2(30, 40));
    EXPECT_EQ(full.Get<Holder>().count, 3);
}

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsReferencesToTheOutside) {
    // The keys pattern expands to k0 and k1, and "#label" finds the text although it lies inside
    // k1.
    AddFile("Item.xml", R"(<holder count="1" label="#label" keys="k{0..1}">
          <object name="k0"/><object name="k1"><text name="label">Old</text></object></holder>)");
    const TemplatePtr item = GetResources().FindTemplate("Item");
    // Edits to the template have to show in copies made later. The canvas lies outside the
    // template, so a copy must keep that reference, while label, k0 and k1 must turn to the copy's
    // own objects.
    item->Root().Get<Holder>().label->SetText("New");
    item->Root().Get<Holder>().keys.emplace_back(RootCanvas());

    Object& copy = Instantiate(item, RootCanvas());
    const Holder& holder = copy.Get<Holder>();
    EXPECT_EQ(copy.Name(), "Item(Clone)");
    EXPECT_EQ(holder.labelAtCreate, "New");
    EXPECT_EQ(&holder.label->GetObject(), &copy.Find("k1/label"));
    EXPECT_THAT(holder.keys, ElementsAre(&copy.Find("k0"), &copy.Find("k1"), &RootCanvas()));
    EXPECT_EQ(item->Root().Get<Holder>().labelAtCreate, "");
}

TEST_F(Templates, ABundleUsesBuiltInResourcesAndOutlivesItsHandle) {
    // The bundle is a temporary that ends with this statement, so from here on the template alone
    // has to keep alive what it needs.
    TemplatePtr offer = Resources::BundleFromBytes(PackArchive({{"Offer.xml", R"(<include src="Frame" title="Sale">
          <image name="art" sprite="UIRes/default" color="gold"/></include>)"}}))
                            ->FindTemplate("Offer");
    EXPECT_TRUE(Instantiate(offer, RootCanvas()).Find("body/art").Get<Image>().GetSprite());
    EXPECT_EQ(GetResources().FindTemplate("Offer"), nullptr);
}

TEST_F(Templates, AHostileBundleCannotExhaustTheStackOrTheMemory) {
    const auto forever = [](const std::string& body) {
        return R"(<object><repeat var="i" from="0" to="2000000000">)" + body + "</repeat></object>";
    };
    // With "(" and ")" around "x", a depth of 2 gives "((x))".
    const auto nested = [](const std::string& open, const std::string& close, const std::string& core, int depth) {
        return Repeated(open, depth) + core + Repeated(close, depth);
    };
    // The names a0 to a99999 all differ, so it is their number that is refused and not a repeated
    // name.
    std::string attributes;
    for (int i = 0; i < 100'000; ++i) attributes += fmt::format(" a{}=''", i);

    // Main includes itself in the first case. In the third, 50 includes of Deep, each 50 objects
    // deep around its slot, come to 2500 levels although neither file nests deeper than 50.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<object><include src="Main"/></object>)", "too deeply"},
        {nested("<object>", "</object>", "", 10'000), "too deeply"},
        {nested(R"(<include src="Deep">)", "</include>", "<object/>", 50), "too deeply"},
        {forever(""), "too large"},
        {forever("<" + std::string(100'000, 'x') + "/>"), "too large"},
        {"<object" + attributes + "/>", "too many"},
        {"<particles colors='" + Repeated("{1..900},", 10'000) + "'/>", "sensible length"},
        {"<holder label='" + Repeated("./", 1'000'000) + "'/>", "no engine::Text"},
        {R"(<image sprite="Huge"/>)", "not a sprite"},
    };
    // The explicit length is needed because the literal contains null bytes, the first of which
    // would end the string. The data stops within the header, before any pixels.
    const std::string hugePng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0", 24);
    for (const auto& [xml, mention] : cases) {
        const BundlePtr bundle = Resources::BundleFromBytes(PackArchive(
            {{"Main.xml", xml}, {"Deep.xml", nested("<object>", "</object>", "<slot/>", 50)}, {"Huge.png", hugePng}}));
        EXPECT_THAT([&] { bundle->FindTemplate("Main")->Root(); }, ThrowsMessage<MarkupError>(HasSubstr(mention)))
            << xml.substr(0, 60);
    }
}

}  // namespace
}  // namespace engine
