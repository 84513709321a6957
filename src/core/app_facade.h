// Two answers of the host that hold for the whole run, asked for on first use.
#pragma once

#include "core/app_utils.h"
#include "engine/services.h"

namespace lexivo {

class APPFacade {
public:
    static const APPFacade& Instance() { return engine::Global<APPFacade>(); }

    bool IsFortelloOpen() const { return m_isFortelloOpen; }
    bool IsFromBuyChannel() const { return m_isFromBuyChannel; }

private:
    bool m_isFortelloOpen = AppUtils::IsFortelloOpen();
    bool m_isFromBuyChannel = AppUtils::isFromBuyChannel();
};

}  // namespace lexivo
