// Reads key-frame animation files into trees of nodes.
#include "core/resource_manager.h"
#include "core/ui/key_frame_animation.h"

namespace lexivo {

namespace {

constexpr char TIME_SPLITOR = '-';
// Tokens to a key: its time, and one value or two.
constexpr int kScalarKey = 2;
constexpr int kVectorKey = 3;

// There is no fallback value: one unreadable number makes the whole load fail.
float ReadDecimal(std::string_view text) {
    if (const auto value = engine::ParseFloat(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" in an animation is not a number", text));
}

// A number, a percentage ("50%"), or seconds and frames ("1-12"), where a second is always 24 frames.
float ReadToken(const Json& token) {
    // A plain number is taken as it stands, so a time of 12 means frame 12.
    if (token.is_number()) return token.get<float>();
    if (token.is_null()) return 0;
    // Other JSON types go on as their text, so true ends as an error that quotes it.
    const std::string whole = token.is_string() ? token.get<std::string>() : token.dump();
    if (whole.empty()) return 0;

    const std::string_view text = engine::Trim(whole);
    // The search skips the first character, so the minus of "-5" stays a sign, while "1-12" gives
    // 1 * 24 + 12 = 36.
    if (const size_t split = text.find(TIME_SPLITOR, 1); split != text.npos)
        return ReadDecimal(text.substr(0, split)) * UIAnimation::DEFAULT_FPS + ReadDecimal(text.substr(split + 1));
    if (text.ends_with('%')) return ReadDecimal(text.substr(0, text.size() - 1)) / 100;
    return ReadDecimal(text);
}

}  // namespace

// Reads one node. A node that spawns takes what it lacks from the first of its siblings.
class KeyFrameAnimation::Parser {
public:
    static std::shared_ptr<KeyFrameAnimation> Load(const Json& file, std::string_view path, Object& root) {
        // The root has no sibling, so "spawn" does nothing on it. The whole tree is parsed before
        // Init binds any of it.
        auto anim = Parser(file, nullptr).Parse();
        anim->resPath = path;
        anim->Init(DEFAULT_FPS, &root, anim->endTime);
        return anim;
    }

private:
    Parser(const Json& node, const Json* firstSibling)
        : m_Node(node), m_Sibling(node.value("spawn", 0) != 0 ? firstSibling : nullptr) {}

    std::shared_ptr<KeyFrameAnimation> Parse() const {
        auto anim = std::make_shared<KeyFrameAnimation>();
        Read("anim_name", anim->animationName);
        Read("name", anim->name);
        Read("fps", anim->fps);
        Read("start_delay", anim->startDelay);
        // Takes the token forms, so "1-12" works here, and drops any fraction. Init later
        // overwrites it in the children with the root's.
        if (const auto* endTime = Find("end_time")) anim->endTime = static_cast<int>(ReadToken(*endTime));
        Read("restore_on_end", anim->restore_on_end);
        Read("rotate_px", anim->m_Pivots.rotate.x);
        Read("rotate_py", anim->m_Pivots.rotate.y);
        Read("scale_px", anim->m_Pivots.scale.x);
        Read("scale_py", anim->m_Pivots.scale.y);
        // Only the text is fetched now; it is parsed when this node ends. Files can therefore name
        // each other in a circle without endless loading.
        if (const std::string next = TextOf("next_anim"); !next.empty())
            anim->nextAnimation = ResourceManager::LoadText(ResourceDef::ANIM_DIR + next, true);

        ReadChannel("translate", kVectorKey, anim->translateFrame);
        ReadChannel("rotate", kScalarKey, anim->rotateFrame);
        ReadChannel("scale", kScalarKey, anim->scaleFrame);
        ReadChannel("scale_xy", kVectorKey, anim->scaleXYFrame);
        ReadChannel("alpha", kScalarKey, anim->alphaFrame);

        if (const auto* nodes = Find("children")) {
            // Find also looks in the sibling, so a spawning node without "children" gets nodes of
            // its own built from the sibling's list. Each list's first node serves as the model
            // for the others in it.
            for (const auto& node : *nodes) anim->children.push_back(Parser(node, &nodes->front()).Parse());
        }
        return anim;
    }

    void ReadChannel(const std::string& channel, int keySize, UIAnimationFrame& frame) const {
        const auto* tokens = Find(channel + "_frames");
        // A missing channel leaves its frame without keys.
        if (!tokens) return;
        std::vector<float> keys;
        for (const auto& token : *tokens) keys.push_back(ReadToken(token));
        // A missing or unknown interpolator name gives none, which means linear.
        frame.Init(keySize, std::move(keys), InterpolatorFactory::Get(TextOf(channel + "_interpolator")));
    }

    // The node's own key wins, even when its value is null. The sibling is searched directly,
    // without going on to a sibling of its own. The checks come first because indexing a const
    // Json by a missing key is undefined.
    const Json* Find(const std::string& key) const {
        if (m_Node.contains(key)) return &m_Node[key];
        return m_Sibling && m_Sibling->contains(key) ? &(*m_Sibling)[key] : nullptr;
    }

    // A field whose key is missing keeps its default.
    template <class T>
    void Read(const std::string& key, T& field) const {
        if (const auto* value = Find(key)) value->get_to(field);
    }

    std::string TextOf(const std::string& key) const {
        std::string text;
        Read(key, text);
        return text;
    }

    // Both point into the parsed file, which must outlive the parser. The finished nodes keep no
    // reference to it.
    const Json& m_Node;
    const Json* m_Sibling;
};

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(std::string_view path, Object& root) {
    return Parser::Load(ResourceManager::LoadAnim(path), path, root);
}

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(const TextAssetPtr& asset, Object& root) {
    if (!asset) throw std::invalid_argument("No animation file to play on " + root.Path());
    // The temporary Json lasts until the end of this statement, after the parsers are done. The
    // path stays empty, as the asset was not loaded by name.
    return Parser::Load(Json::parse(asset->text), {}, root);
}

}  // namespace lexivo
