// A marker that particle effects may carry. It has no behaviour.
#pragma once

#include "core/common.h"

namespace lexivo {

class PEDestoryTimed : public Component {};

}  // namespace lexivo
