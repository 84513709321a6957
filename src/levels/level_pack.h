// A downloaded part of the catalogue: a bundle with a sheet of levels and, in a landmark's first part, its pictures.
// Its name is four digits, two for the landmark and two for the part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "levels/landmark_data.h"

namespace lexivo {

struct LevelPack {
    struct Id {
        int landmark = 0;
        int part = 0;
    };

    // Never empty, and every row has a name and a puzzle.
    Json rows;
    Landmark landmark;

    // Nothing for any text but four digits, which makes an accepted name safe as a file name.
    static std::optional<Id> ParseName(std::string_view name);
    // Nothing, with the reason logged, for bytes that are not a whole pack.
    static std::optional<LevelPack> FromBytes(std::string_view bytes);

    // Whether the rows go on without a gap after that chapter of that landmark. Progress is saved by position.
    bool Follows(std::string name, int chapter) const;
};

// One pack of the host's list.
struct LevelInfo {
    std::string name;
    std::string url;
    std::string description;
    int version = 0;
    // The downloaded file, until it is written.
    std::string data;
};

}  // namespace lexivo
