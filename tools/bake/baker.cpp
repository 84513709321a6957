/*
 * Plans the whole staging run before anything is made. Source folders are scanned into trees, and
 * trees are turned into outputs, each pairing a staged path and a key with a function that makes
 * the bytes; the finished list then goes to Stage. Pictures under assets enter the gallery first,
 * because composing a picture may look others up there. A bundle becomes a single output that
 * holds a list of entries of its own.
 */
#include "bake/baker.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/archive.h"
#include "bake/gallery.h"
#include "bake/rasteriser.h"
#include "bake/stage.h"

namespace bake {
namespace {

// Pixels on a side, above which reduced copies are made. A screen drawn at half size or less then decodes the copy
// rather than the whole picture, which is most of the time it takes to open on a small window.
constexpr double kLargePicture = 512;
// A picture of 1024 on its longest side gets a copy marked @2 at 512 and one marked @4 at 256; one
// of exactly 512 gets neither.
constexpr std::array kReductions{2, 4};

// The sources below one folder, each under the relative path that it is staged at (a picture's has no extension).
struct Tree {
    std::vector<std::pair<fs::path, fs::path>> files;
    std::vector<std::pair<fs::path, Picture>> pictures;
};

// Sorted, without hidden files and documents. A missing folder has none.
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ignored;
    // With an error code, a missing folder or a plain file gives an empty range where it would
    // otherwise throw.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const fs::path name = entry.path().filename();
        if (!name.native().starts_with('.') && name.extension() != ".md") entries.push_back(entry);
    }
    // The order of a directory is up to the file system. Sorting keeps the order of a bundle's
    // entries, and with it the bundle's key and bytes, the same between runs.
    std::ranges::sort(entries);
    return entries;
}

Output Copy(const fs::path& path, const fs::path& source) {
    // The key is made from the file's size and time, so planning reads no content. A source that
    // does not exist already throws here.
    return {path, source, Stamp(source), [source] { return ReadFile(source); }};
}

void RequireDistinctPaths(const std::vector<Output>& outputs) {
    // Holds views and pointers into outputs, which must not change meanwhile. A clash arises, for
    // example, when a picture named a sits beside a file a.png, as both are staged as a.png.
    std::map<std::string_view, const Output*> seen;
    for (const Output& output : outputs) {
        if (const auto [first, added] = seen.emplace(output.path.native(), &output); !added) {
            throw std::runtime_error(fmt::format("{}: {} also comes from {}", output.source.string(),
                                                 output.path.string(), first->second->source.string()));
        }
    }
}

// Works out every output without making any. The outputs use the plan's rasteriser and must not outlive it.
class Plan {
public:
    explicit Plan(const Settings& settings)
        : m_Rasteriser(settings.cacheFolder),
          m_Colours(ReadThemeColours(settings.sourceFolder / "assets/theme.xml")),
          m_BundleFolder(settings.sourceFolder / "content/bundles") {
        const Tree assets = Scan(settings.sourceFolder / "assets");
        // This has to finish before the first AddBundle or AddTree, since both compose pictures.
        // Only assets are added, so a picture in content can draw one from assets, but not one
        // from content.
        for (const auto& [path, picture] : assets.pictures) m_Gallery.Add(path.string(), picture);

        // Bundles take longest, so they start first.
        for (const fs::directory_entry& kind : Entries(m_BundleFolder)) {
            // A plain file in place of a kind has no entries, and AddBundle skips files inside a
            // kind. The scan of content below picks up both.
            for (const fs::directory_entry& bundle : Entries(kind)) AddBundle(bundle);
        }
        AddTree(assets, "assets", m_Outputs);
        AddTree(Scan(settings.sourceFolder / "content"), "content", m_Outputs);
        m_Outputs.push_back(Copy("assets/Fonts/main.ttf", settings.mainFont));
        m_Outputs.push_back(Copy("assets/Fonts/fallback.ttf", settings.fallbackFont));
        RequireDistinctPaths(m_Outputs);
    }

    const std::vector<Output>& Outputs() const { return m_Outputs; }

private:
    bool IsBundle(const fs::directory_entry& entry) const {
        // True for content/bundles/kind/name and for nothing higher or deeper. Paths are compared
        // as written, so a scan must start from the same sourceFolder as m_BundleFolder.
        return entry.is_directory() && entry.path().parent_path().parent_path() == m_BundleFolder;
    }

    Tree Scan(const fs::path& folder) const {
        Tree tree;
        ScanInto(tree, folder, {});
        return tree;
    }

    void ScanInto(Tree& tree, const fs::path& folder, const fs::path& relative) const {
        for (const fs::directory_entry& entry : Entries(folder)) {
            const fs::path name = entry.path().filename();
            if (entry.is_directory()) {
                // AddBundle packs these, so they are left out here. The folder at which a scan
                // starts is not tested, which is what lets AddBundle scan a bundle.
                if (!IsBundle(entry)) ScanInto(tree, entry, relative / name);
            } else if (name.extension() == ".svg") {
                for (Picture& picture : ReadPictures(entry, m_Colours)) {
                    // The name is read to build the path before the picture is moved from, as
                    // std::move alone moves nothing.
                    tree.pictures.emplace_back(relative / picture.name, std::move(picture));
                }
            } else {
                tree.files.emplace_back(relative / name, entry);
            }
        }
    }

    void AddTree(const Tree& tree, const fs::path& folder, std::vector<Output>& outputs) const {
        for (const auto& [path, picture] : tree.pictures) AddPicture(picture, (folder / path).string(), outputs);
        for (const auto& [path, source] : tree.files) outputs.push_back(Copy(folder / path, source));
    }

    void AddPicture(const Picture& picture, const std::string& stem, std::vector<Output>& outputs) const {
        const Drawing drawing = m_Gallery.Compose(picture);
        const auto addPng = [&](const std::string& path, double zoom) {
            // The function runs long after drawing is gone, so it keeps its own copy of the SVG.
            // It reaches the rasteriser through this, so a plan must not be copied or moved once
            // it has outputs.
            outputs.push_back({path, picture.source, m_Rasteriser.Key(drawing.svg, zoom),
                               [this, svg = drawing.svg, zoom] { return m_Rasteriser.Render(svg, zoom); }});
        };
        addPng(stem + ".png", 1);
        if (drawing.longestSide > kLargePicture) {
            for (const int reduction : kReductions) addPng(fmt::format("{}@{}.png", stem, reduction), 1.0 / reduction);
        }
        if (drawing.border) {
            const std::string text = fmt::format("{}\n", fmt::join(*drawing.border, " "));
            outputs.push_back({stem + ".border", picture.source, Digest(text), [text] { return text; }});
        }
    }

    void AddBundle(const fs::directory_entry& folder) {
        if (!IsBundle(folder)) return;
        std::vector<Output> entries;
        // The empty folder puts the entries at the root of the zip.
        AddTree(Scan(folder), {}, entries);
        if (entries.empty()) return;
        RequireDistinctPaths(entries);

        std::string keys;
        // The key covers each entry's key and path, so changing, adding, removing or renaming an
        // entry changes it, without drawing or packing anything.
        for (const Output& entry : entries) keys += fmt::format("{} {}\n", entry.key, entry.path.string());
        // content/bundles/maps/v1.2 becomes content/maps/v1.2.zip. The extension is appended and
        // not replaced, which would lose the .2.
        const fs::path path = "content" / folder.path().lexically_relative(m_BundleFolder).concat(".zip");
        m_Outputs.push_back({path, folder, Digest(keys), [entries = std::move(entries)] { return Zip(entries); }});
    }

    Rasteriser m_Rasteriser;
    Values m_Colours;
    fs::path m_BundleFolder;
    Gallery m_Gallery;
    std::vector<Output> m_Outputs;
};

}  // namespace

int Bake(const Settings& settings) {
    const Plan plan(settings);
    return Stage(plan.Outputs(), settings.dataFolder, settings.manifestFile);
}

}  // namespace bake
