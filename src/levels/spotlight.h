// Keeps its object over a control of another layer, wherever the window's shape or the banner puts that control.
// UIRes/Common/Spotlight builds a guide's round opening on it.
#pragma once

#include "core/common.h"

namespace lexivo {

class Spotlight : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    // The names of a layer and of an object in it.
    std::string m_Layer;
    std::string m_Target;
};

}  // namespace lexivo
