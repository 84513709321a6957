/*
 * Parses "path:Method" entries into handlers, redirects their targets when objects are copied, and
 * calls them by name when the rectangle changes.
 */
#include "core/ui/rect_transform_listener.h"

namespace lexivo {

void ParseField(RectTransformHandler& field, std::string_view text, const engine::BindContext& context) {
    // The first colon splits the entry, so "..:OnBoardResized" gives the path ".." and the method
    // "OnBoardResized".
    const size_t colon = text.find(':');
    if (colon == text.npos) throw std::runtime_error(fmt::format("\"{}\" is not of the form path:Method", text));
    field = {context.Resolve(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

void RemapField(RectTransformEvent& field, const engine::CopyMap& copies) {
    for (RectTransformHandler& handler : field) engine::RemapField(handler.target, copies);
}

void RectTransformListener::Bind(Fields& fields) {
    fields("m_OnRectTransformDimensionsChange", m_OnRectTransformDimensionsChange);
}

void RectTransformListener::OnRectChanged() {
    // Walks a copy, since a called method may change the list. Targets that are gone are skipped.
    for (const auto& [target, method] : RectTransformEvent(m_OnRectTransformDimensionsChange)) {
        if (target && !target->Call(method)) engine::ReportError(target.Get(), "Nothing here has the method " + method);
    }
}

}  // namespace lexivo
