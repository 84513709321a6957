// The two pictures of an on/off switch, of which one shows. UIRes/Common/Switch is a ready-made one.
#pragma once

#include "core/common.h"

namespace lexivo {

class SimpleSwitch : public Component {
public:
    Ref<Object> m_Off;
    Ref<Object> m_On;

    void Switch(bool off) {
        m_On->SetActive(!off);
        m_Off->SetActive(off);
    }

    void Bind(Fields& fields) override {
        fields("m_Off", m_Off);
        fields("m_On", m_On);
    }
};

}  // namespace lexivo
