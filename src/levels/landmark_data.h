// The poster and the seal of every top level, by its index: first the built-in ones, then those of level packs.
#pragma once

#include <vector>

#include "core/common.h"

namespace lexivo {

struct Landmark {
    std::string name;
    SpritePtr image;
    SpritePtr seal;
};

// In a template, a landmark is the name of its folder under "Landmarks/".
void ParseField(Landmark& field, std::string_view name, const engine::BindContext& context);

class LandmarkData : public Component {
public:
    static Ref<LandmarkData>& Instance() { return engine::Global<Ref<LandmarkData>>(); }

    // Null beyond the list.
    SpritePtr GetLandmark(int index) const { return Holds(index) ? landmarks[index].image : nullptr; }
    SpritePtr GetSeal(int index) const { return Holds(index) ? landmarks[index].seal : nullptr; }

    void AddNewLandmark(Landmark landmark);
    void ClearNewLandmarks();

    void Bind(Fields& fields) override { fields("landmarks", landmarks); }

protected:
    void OnCreate() override;

private:
    bool Holds(int index) const { return index >= 0 && index < std::ssize(landmarks); }

    std::vector<Landmark> landmarks;
    size_t newLandmarksCount = 0;
};

}  // namespace lexivo
