/*
 * Fills landmarks from templates, and lets landmarks be added behind the listed ones and dropped
 * again as one block.
 */
#include "levels/landmark_data.h"

namespace lexivo {

void ParseField(Landmark& field, std::string_view name, const engine::BindContext& context) {
    field.name = name;
    engine::ParseField(field.image, fmt::format("Landmarks/{}/poster", name), context);
    engine::ParseField(field.seal, fmt::format("Landmarks/{}/seal", name), context);
}

void LandmarkData::OnCreate() {
    if (!Instance()) Instance() = this;
}

void LandmarkData::AddNewLandmark(Landmark landmark) {
    landmarks.push_back(std::move(landmark));
    ++newLandmarksCount;
}

void LandmarkData::ClearNewLandmarks() {
    // The added entries form the tail, so 12 entries with 2 new ones shrink to 10.
    landmarks.resize(landmarks.size() - newLandmarksCount);
    newLandmarksCount = 0;
}

}  // namespace lexivo
