#include "core/ui/text_size_adapter.h"

namespace lexivo {

void TextSizeAdapter::UpdateTextSize() {
    Object& object = GetObject();
    const Text& text = object.Get<Text>();
    // The width comes first, since the height is that of the text as wrapped at the present width.
    object.SetSize({text.PreferredSize()->x, object.Size().y});
    object.SetSize(*text.PreferredSize());
}

}  // namespace lexivo
