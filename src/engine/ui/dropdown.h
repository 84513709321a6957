// A choice among texts. A tap opens its list, in which the first child is the model for one option's row, and a tap
// anywhere else closes it again.
#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace engine {

class Text;

class Dropdown : public Component, public PressTarget {
public:
    Listeners<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    int Value() const { return m_Value; }
    void SetValue(int index);
    // Empty when there are no options.
    std::string SelectedText() const;

    void OnTap() override;
    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void AddBackdrop();
    void AddRow(const Object& model, int index);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<Object> m_List;
};

}  // namespace engine
