// The two pages that explain the chapter reward. It counts as seen as soon as it opens.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class GuideLevelReward : public Dialog {
public:
    void OnShow() override;
    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    Ref<Object> m_Page1;
    Ref<Object> m_Page2;
};

}  // namespace lexivo
