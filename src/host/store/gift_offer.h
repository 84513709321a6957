// The promotional gift's configuration. The offer, and a sale on props with it, comes round for a week of each month.
#pragma once

#include "host/base/context.h"
#include "host/web/bundle_shelf.h"

namespace host {

class GiftOffer {
public:
    GiftOffer(Context& context, const BundleShelf& shelf);

private:
    void Announce(const std::string& configName) const;

    const BundleShelf& m_Shelf;
};

}  // namespace host
