/*
 * Builds a row for each option once, in OnCreate, and afterwards only shows and hides the list. A
 * tap on a row closes the list and goes through SetValue, which updates the caption and then tells
 * the listeners. A backdrop behind the rows catches the taps that miss them.
 */
#include "engine/ui/dropdown.h"

#include "engine/assets/markup.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {

void Dropdown::SetValue(int index) {
    // Choosing the current option again notifies nobody.
    if (!Change(m_Value, index)) return;
    m_Caption->SetText(SelectedText());
    onValueChanged.Notify(index);
}

std::string Dropdown::SelectedText() const {
    return m_Value >= 0 && m_Value < std::ssize(m_Options) ? m_Options[m_Value] : "";
}

void Dropdown::OnTap() {
    // Set at every tap, as the order around the dropdown may have changed since. At order 3 the
    // list gets 4, and its overriding canvas also frees it from any Clip above.
    m_List->GetOrAdd<Canvas>().SetSortingOrder(Canvas::OrderOf(GetObject()) + 1);
    m_List->SetActive(!m_List->IsActiveSelf());
}

void Dropdown::Bind(Fields& fields) {
    fields("options", m_Options);
    fields("value", m_Value);
    fields("caption", m_Caption);
    fields("list", m_List);
}

void Dropdown::ReadMarkup(const Markup& element, const BindContext& context) {
    Component::ReadMarkup(element, context);
    if (!m_Caption || !m_List || m_List->ChildCount() == 0)
        element.Fail("a dropdown needs \"caption\", and a \"list\" with one row");
}

void Dropdown::OnCreate() {
    m_List->SetActive(false);
    Object& model = m_List->Child(0);
    for (int index = 0; index < std::ssize(m_Options); ++index) AddRow(model, index);
    // Only now, so that no row is copied from an inactive model. The backdrop comes later still,
    // because it takes the first place, where the model was looked up.
    model.SetActive(false);
    AddBackdrop();
    m_Caption->SetText(SelectedText());
}

void Dropdown::OnDisable() {
    m_List->SetActive(false);
}

void Dropdown::AddBackdrop() {
    Object& backdrop = m_List->AddChild("outside");
    backdrop.SetSiblingIndex(0);
    // Otherwise the list's layout would give the backdrop a place among the rows.
    backdrop.Add<LayoutElement>().SetIgnored(true);
    backdrop.Add<FillWindow>();
    backdrop.Add<HitArea>();
    backdrop.Add<Button>().onClick.Add(this, [this] { m_List->SetActive(false); });
}

void Dropdown::AddRow(const Object& model, int index) {
    Object& row = Instantiate(model, *m_List);
    row.SetName(fmt::format("option {}", m_Options[index]));
    for (Text* label : row.GetAllInTree<Text>()) label->SetText(m_Options[index]);
    row.GetOrAdd<Button>().onClick.Add(this, [this, index] {
        m_List->SetActive(false);
        SetValue(index);
    });
}

}  // namespace engine
