// The three growth gifts: packs that can each be bought once, in the two days after the player has reached its level.
#pragma once

#include <optional>
#include <span>

#include "engine/base/date_time.h"

namespace lexivo {

struct GrowthGift {
    // 1 to 3.
    int level;
    int startLevelId;
    int skuIndex;
    const char* buttonSprite;
    const char* bodySprite;
    const char* startTimeKey;
    const char* boughtKey;
    const char* dialogShownKey;

    // The highest first.
    static std::span<const GrowthGift> All();
    // These give null when there is none. The current gift is the highest on offer.
    static const GrowthGift* OfLevel(int level);
    static const GrowthGift* OfSku(int skuIndex);
    static const GrowthGift* Current();

    // Begins the two days, unless they have begun before.
    void Start() const;
    // Nothing unless the gift is on offer.
    std::optional<engine::TimeSpan> TimeLeft() const;
};

}  // namespace lexivo
