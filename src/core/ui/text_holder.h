// Points from an object, such as a button or a title, to the text somewhere below it that carries its label.
#pragma once

#include "core/common.h"

namespace lexivo {

class TextHolder : public Component {
public:
    Ref<Text> text;

    void SetText(std::string_view value) {
        if (text) text->SetText(std::string(value));
    }
    void SetTextActive(bool active) {
        if (text) text->GetObject().SetActive(active);
    }

    void Bind(Fields& fields) override { fields("text", text); }
};

}  // namespace lexivo
