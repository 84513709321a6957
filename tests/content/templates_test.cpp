// Everything that a template or the code names is there.
#include <regex>

#include "app/game.h"
#include "engine/assets/markup.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using engine::Markup;
using engine::Resources;

// Paths come back without the extension, the form in which templates are looked up and included.
// The whole name is compared with "theme.xml", so a file of that name inside a folder would still
// be listed.
std::vector<std::string> TemplatesOf(const Resources& resources) {
    std::vector<std::string> paths;
    for (const std::string& name : resources.Files().Names()) {
        if (name.ends_with(".xml") && name != "theme.xml") paths.push_back(name.substr(0, name.rfind('.')));
    }
    return paths;
}

// Walks the element itself and then its whole subtree, so an include at any depth is found. The
// set absorbs repeats.
void CollectIncludes(const Markup& element, std::set<std::string>& included) {
    if (element.name == "include") included.insert(element.Require("src"));
    for (const Markup& child : element.children) CollectIncludes(child, included);
}

class ShippedTemplates : public support::EngineTest {
protected:
    // A file that others include is checked through them, since it may need their parameters.
    static void LoadAll(Resources& resources) {
        // The set must be complete before the second loop, since a file may be included by one
        // that comes later in the list.
        std::set<std::string> included;
        for (const std::string& path : TemplatesOf(resources)) CollectIncludes(*resources.FindMarkup(path), included);
        for (const std::string& path : TemplatesOf(resources)) {
            if (!included.contains(path)) {
                // The expectation is not fatal, so a template that throws is reported with its
                // path and the rest are still tried.
                EXPECT_NO_THROW(resources.FindTemplate(path)->Root()) << path;
            }
        }
    }
};

TEST_F(ShippedTemplates, AllLoadWithWhatTheyName) {
    // An empty listing would let LoadAll pass without checking a thing, so a known template must
    // be there first.
    ASSERT_THAT(TemplatesOf(engine::GetResources()), testing::Contains("Scene"));
    LoadAll(engine::GetResources());
    for (const auto& entry : fs::recursive_directory_iterator(lexivo::Game::DataDirectory() / "content")) {
        if (entry.path().extension() == ".zip") LoadAll(*Resources::OpenBundle(entry.path()));
    }
}

// A text that code completes, such as "UIRes/Kit/rank" or "UIRes/Kit/rank{}", must begin the name of some file.
TEST_F(ShippedTemplates, EveryResourcePathInTheCodeLeadsSomewhere) {
    // The opening quote ties the folder to the start of a literal, and the capture ends at a quote
    // or a brace: "Words/{}" gives "Words/", which any file in that folder satisfies.
    const std::regex literal(
        R"re("((UIRes|Dialogs|Animation|Backdrops|Landmarks|Host|Words|Piggy|RewardSound)/[^"{]*))re");
    const std::vector<std::string> files = engine::GetResources().Files().Names();
    for (const auto& entry : fs::recursive_directory_iterator(LEXIVO_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string code = engine::ReadFile(entry.path()).value();
        // The iterator points into the text and the expression, so both are named variables that
        // outlive the loop.
        for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
            const std::string path = (*match)[1];
            const auto begins = [&path](const std::string& file) {
                // Code may leave out the leading "Music/" folder, so either form of the name
                // counts.
                return file.starts_with(path) || file.starts_with("Music/" + path);
            };
            EXPECT_TRUE(std::ranges::any_of(files, begins)) << path << " in " << entry.path();
        }
    }
}

}  // namespace
