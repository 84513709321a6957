// Reading an animator's states from a template.
#include "engine/animation/animation_clip.h"

#include "engine/assets/markup.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;
using Value = AnimationTrack::Value;

// Seconds. A shorter loop would end again in every frame.
constexpr float kShortestLoop = 0.01f;

// Makes a misspelt attribute an error; otherwise it would be ignored and its default used
// unnoticed.
void AllowOnly(const Markup& element, std::initializer_list<std::string_view> names) {
    for (const Markup::Attribute& attribute : element.attributes) {
        if (std::ranges::count(names, attribute.name) == 0)
            element.Fail("<" + element.name + "> has no attribute \"" + attribute.name + "\"");
    }
}

template <class T>
T Parsed(std::string_view text, const BindContext& context) {
    T value{};
    ParseField(value, text, context);
    return value;
}

// The fallback stands in for a missing attribute only; one that is present is parsed, whatever it
// holds.
template <class T>
T Attribute(const Markup& element, std::string_view name, T fallback, const BindContext& context) {
    return element.Find(name) ? Parsed<T>(*element.Find(name), context) : fallback;
}

// "time: value [ease]"
AnimationTrack::Key ParseKey(std::string_view text, Property property, Ease ease, const BindContext& context) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw std::runtime_error(fmt::format("the key \"{}\" has no colon", text));
    std::string_view value = Trim(text.substr(colon + 1));
    const size_t lastBlank = value.rfind(' ');
    // A last word that ends in a letter is this key's own ease and replaces the track's. "0.5: 10
    // 20" ends in a digit and has none; "1: true" has no blank once trimmed, so "true" stays the
    // value. An empty value has no blank either, which keeps back() from being called on it.
    if (lastBlank != std::string_view::npos && std::isalpha(static_cast<unsigned char>(value.back()))) {
        ease = Parsed<Ease>(value.substr(lastBlank + 1), context);
        value = Trim(value.substr(0, lastBlank));
    }
    const float time = Parsed<float>(text.substr(0, colon), context);
    // A flag ignores any ease: a blend between 0 and 1 is not zero, and Write would take it for
    // active.
    if (property == Property::Active) return {time, Value(Parsed<bool>(value, context)), Ease::Step};
    // Rotation, opacity and fill go through the pair as well, though Write uses only its x for
    // them.
    return {time,
            property == Property::Color ? AnimationTrack::Of(Parsed<Color>(value, context))
                                        : AnimationTrack::Of(Parsed<Vec2>(value, context)),
            ease};
}

AnimationTrack ParseTrack(const Markup& element, const BindContext& context) {
    AllowOnly(element, {"path", "keys", "ease", "delay"});
    AnimationTrack track{Parsed<Property>(element.name, context), Attribute(element, "path", std::string(), context)};
    const Ease ease = Attribute(element, "ease", Ease::Smooth, context);
    const float delay = Attribute(element, "delay", 0.0f, context);
    for (const std::string& key : Split(element.Require("keys"), ';')) {
        // Lets the list end in a semicolon or have line breaks around its keys.
        if (Trim(key).empty()) continue;
        track.keys.push_back(ParseKey(key, track.property, ease, context));
        // Moves the keys themselves, so a delay also lengthens the state: keys at 0 and 1 with a
        // delay of 0.5 stand at 0.5 and 1.5. Until 0.5 the first key's value is shown.
        track.keys.back().time += delay;
    }
    // Sample searches the keys by time and reads the first and last unchecked, so it needs them
    // sorted and at least one. Equal times pass, and make the value jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
        element.Fail("a track needs keys in rising order of time");
    }
    const Object& target = context.object.Find(track.path);
    track.Read(target);  // Fails now if the target lacks what the track moves.
    // An animator that hid itself would put that back, start again and never come to rest.
    if (track.property == Property::Active && (&target == &context.object || !target.IsWithin(context.object)))
        element.Fail("<active> needs the path of an object below the animator's");
    return track;
}

AnimationTransition ParseTransition(const Markup& element, const BindContext& context) {
    AnimationTransition transition{.trigger = Attribute(element, "on", std::string(), context),
                                   .from = Attribute(element, "from", std::vector<std::string>(), context)};
    if (const std::string* condition = element.Find("when")) {
        const std::vector<std::string> sides = Split(*condition, '=');
        if (sides.size() != 2) element.Fail("\"when\" reads like \"state=2\" or \"open=true\"");
        transition.parameter = sides[0];
        // Flags become 1 and 0, the same integers that SetBool stores, so one comparison serves
        // both kinds of parameter.
        transition.value = sides[1] == "true" ? 1 : sides[1] == "false" ? 0 : Parsed<int>(sides[1], context);
    }
    // With neither, the way would always be open, and a parameter change or the end of another
    // state could lead into it.
    if (transition.trigger.empty() && transition.parameter.empty()) element.Fail("a way in needs \"on\" or \"when\"");
    return transition;
}

void ParseChild(const Markup& child, AnimationClip& clip, const BindContext& context) {
    if (child.name == "event") {
        AllowOnly(child, {"time", "call"});
        clip.events.push_back({Parsed<float>(child.Require("time"), context), child.Require("call")});
        clip.length = std::max(clip.length, clip.events.back().time);
    } else if (child.name == "enter") {
        AllowOnly(child, {"on", "when", "from"});
        clip.transitions.push_back(ParseTransition(child, context));
    } else {
        clip.tracks.push_back(ParseTrack(child, context));
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

}  // namespace

AnimationClip AnimationClip::Parse(const Markup& state, const BindContext& context) {
    if (state.name != "state") state.Fail("an animator holds only <state>");
    AllowOnly(state, {"name", "length", "loop", "next", "on", "when", "from"});
    AnimationClip clip{.name = state.Require("name")};
    for (const Markup& child : state.children) child.Blame([&] { ParseChild(child, clip, context); });
    state.Blame([&] {
        // Comes after the children because their length is the default here. A written length wins
        // even when it is shorter: with keys up to 1.2 and a length of 1, the state ends at 1.
        clip.length = Attribute(state, "length", clip.length, context);
        clip.loops = Attribute(state, "loop", false, context);
        clip.next = Attribute(state, "next", std::string(), context);
        // A state can carry one way in on its own element. It is added after those of its
        // children, and the animator takes the first that fits.
        if (state.Find("on") || state.Find("when")) clip.transitions.push_back(ParseTransition(state, context));
    });
    // Tested last, when the length is final. The animator takes its time modulo this length, which
    // would be no number for 0.
    if (clip.loops && clip.length < kShortestLoop) state.Fail("a loop needs a length");
    return clip;
}

}  // namespace engine
