/*
 * Works out a track's value at a given time and carries values between an object's properties and
 * the four floats of a Value. The animator reads a target before it moves it, writes samples while
 * the state plays, and writes the value it read to undo them.
 */
#include "engine/animation/animation_track.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {

using Value = AnimationTrack::Value;

// Holds the first value before the first key and the last value from the last key on. Between keys
// at 1 and 3, time 2 gives the fraction 0.5, bent by the later key's ease. The search finds a key
// strictly later than the time, so the divisor is above 0 even where two keys share a time.
Value AnimationTrack::Sample(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = after[-1];
    return Lerp(before.value, after->value, ApplyEase(after->ease, (time - before.time) / (after->time - before.time)));
}

Value AnimationTrack::Read(const Object& target) const {
    switch (property) {
        case Property::Offset: return Value(0);
        case Property::Position: return Of(target.AnchoredPosition());
        case Property::Size: return Of(target.SizeDelta());
        case Property::Scale: return Of(target.Scale());
        case Property::Rotation: return Value(target.Rotation());
        case Property::Opacity: return Value(target.Opacity());
        case Property::Active: return Value(target.IsActiveSelf());
        case Property::Color: return Of(target.Get<Graphic>().GetColor());
        case Property::Fill: return Value(target.Get<Image>().FillAmount());
    }
    return Value(0);
}

void AnimationTrack::Write(Object& target, Value value) const {
    const Vec2 pair(value.x, value.y);
    switch (property) {
        // Adds to the present displacement where the other cases replace, so several offsets on
        // one object add up.
        case Property::Offset: return target.SetDisplacement(target.Displacement() + pair);
        case Property::Position: return target.SetAnchoredPosition(pair);
        case Property::Size: return target.SetSizeDelta(pair);
        case Property::Scale: return target.SetScale(pair);
        case Property::Rotation: return target.SetRotation(value.x);
        case Property::Opacity: return target.SetOpacity(value.x);
        case Property::Active: return target.SetActive(value.x != 0);
        case Property::Color: return target.Get<Graphic>().SetColor({value.x, value.y, value.z, value.w});
        case Property::Fill: return target.Get<Image>().SetFillAmount(value.x);
    }
}

}  // namespace engine
