/*
 * Keeps a path's commands and coordinates in two arrays that grow ahead of need, with separate
 * counts for the part in use. An append is checked completely before anything is written, so a
 * refused one leaves the path as it was. Changing the commands clears cacheDataValid, which forces
 * the next draw to flatten again.
 */
#include "vg/sh_path.h"

#include <algorithm>
#include <cmath>

namespace VG {
namespace {

// Adds 12 items while there are fewer than 6, and half the size after that, unless more is needed.
// A size of 12 becomes 18 when 13 are needed, and 40 when 40 are.
template <class T>
void Grow(std::vector<T>& storage, int needed) {
    const int capacity = static_cast<int>(storage.size());
    if (capacity >= needed) return;
    const bool small = capacity < SHPath::MIN_CAPACITY_INCREMENT / 2;
    storage.resize(std::max(capacity + (small ? SHPath::MIN_CAPACITY_INCREMENT : capacity / 2), needed));
}

}  // namespace

SHPath::SHPath(int capabilities)
    : caps(capabilities & VG_PATH_CAPABILITY_ALL),
      vertices(MIN_CAPACITY_INCREMENT, std::make_unique<VertexSerializer>()) {}

void SHPath::vgAppendPathData(int newSegCount, std::span<const uint8_t> newSegs, std::span<const float> newData) {
    if (newSegCount <= 0 || !(caps & VG_PATH_CAPABILITY_APPEND_TO)) return;
    const int newDataCount = shCoordCountForData(newSegCount, newSegs);
    if (newDataCount < 0 || newDataCount > std::ssize(newData)) return;
    const auto coordinates = newData.first(newDataCount);
    if (!std::ranges::all_of(coordinates, [](float value) { return std::isfinite(value); })) return;

    // Growing may move the storage, so it has to come before the iterators below are taken.
    shResizePathData(newSegCount, newDataCount);
    std::ranges::copy(newSegs.first(newSegCount), segs.begin() + segCount);
    std::ranges::copy(coordinates, data.begin() + dataCount);
    segCount += newSegCount;
    dataCount += newDataCount;
    cacheDataValid = false;
}

void SHPath::vgClearPath() {
    rewindPath();
    // Assigning new vectors gives up the old storage, which clear() would keep.
    segs = std::vector<uint8_t>();
    data = std::vector<float>();
}

void SHPath::rewindPath() {
    segCount = 0;
    dataCount = 0;
    vertices.clear();
    stroke.beginShape();
    cacheDataValid = false;
}

void SHPath::shResizePathData(int newSegCount, int newDataCount) {
    Grow(segs, segCount + newSegCount);
    Grow(data, (dataCount + newDataCount) * shBytesPerDatatype[datatype]);
}

int SHPath::shCoordCountForData(int segcount, std::span<const uint8_t> commands) {
    if (segcount > std::ssize(commands)) return -1;
    int count = 0;
    for (int i = 0; i < segcount; ++i) {
        const int type = commands[i] >> 1;
        if (!shIsValidCommand(type)) return -1;
        count += shCoordsPerCommand[type];
    }
    return count;
}

float SHPath::shVectorOrientation(SHVector2 v) {
    const float angle = SHVector2::ANGLE2({1, 0}, v);
    // ANGLE2 stops at pi, so a direction below the x axis takes the rest of the full turn: (0, -1)
    // measures pi / 2 and becomes 3 pi / 2.
    return v.y >= 0 ? angle : 2 * kPi - angle;
}

}  // namespace VG
