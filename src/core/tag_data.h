// The object tags that code relies on, and the component by which a copied button remembers what it stands for.
#pragma once

#include <any>

#include "core/common.h"

namespace lexivo {

namespace TagDef {
inline constexpr char TAG_EDITOR_ONLY[] = "EditorOnly";
// Children made at run time, which are removed before a board or a list is rebuilt.
inline constexpr char TAG_DYNAMIC_ATTACH[] = "DynamicAttach";
}  // namespace TagDef

class TagData : public Component {
public:
    int data = 0;
    std::any obj;

    void Bind(Fields& fields) override { fields("data", data); }
};

}  // namespace lexivo
