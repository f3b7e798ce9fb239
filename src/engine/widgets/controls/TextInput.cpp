#include "engine/widgets/controls/TextInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine {
namespace {

Ref<TextInput> focused;

Rect ScreenAreaOf(const Widget& widget) {
    const Ref<Camera> camera = TouchRouter::CameraOf(widget.Object());
    if (!camera) return {};
    return MapRect(widget.LocalRect(),
                   [&](Vec3 point) { return camera->WorldToScreen(widget.Object().ToWorld(point)); });
}

}  // namespace

REGISTER_BEHAVIOUR(TextInput);

Ref<TextInput> TextInput::Focused() { return focused; }

void TextInput::Describe(Fields& fields) {
    fields.Add("Text", m_text)
        .Add("Limit", CharacterLimit)
        .Add("DigitsOnly", DigitsOnly)
        .Add("SubmitOnLeave", SubmitOnLeave);
    fields.Add("Label", m_label).Optional("Hint", m_hint).Optional("Caret", m_caret);
    fields.Optional("Submit", Submit).Optional("Change", Change);
}

void TextInput::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Show();
    Changed();
    Change();
}

void TextInput::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    if (selected && focused) focused->SetSelected(false);
    focused = selected ? this : nullptr;
    Input::SetWantsText(selected, selected ? ScreenAreaOf(*m_label) : Rect());
    Show();
    for (const Ref<TouchBehaviour>& receiver : Object().GetAllInChildren<TouchBehaviour>(Hidden::Include)) {
        if (receiver && &receiver->Object() == &Object()) receiver->OnSelect(selected);
    }
}

void TextInput::OnActivate() {
    TouchRouter::AnyPress().Add({this, &TextInput::OnAnyPress});
    Show();
}

void TextInput::OnDeactivate() {
    TouchRouter::AnyPress().Remove({this, &TextInput::OnAnyPress});
    if (!focused || IsSelected()) Input::SetWantsText(false);
    SetSelected(false);
}

void TextInput::OnAnyPress(bool pressed) {
    if (!pressed || !IsSelected() || TouchRouter::Current()->Pressed == &Object()) return;
    SetSelected(false);
    if (SubmitOnLeave) SendSubmit();
}

void TextInput::Tick() {
    if (!IsSelected()) return;
    Type(DecodeUtf8(Input::TypedText()));
    Show();
}

void TextInput::Type(std::u32string_view keys) {
    const std::size_t enter = keys.find(U'\n');
    std::u32string text = DecodeUtf8(m_text);
    for (const char32_t key : keys.substr(0, enter)) {
        const bool allowed = DigitsOnly ? key >= U'0' && key <= U'9' : key >= U' ';
        if (key == U'\b' && !text.empty()) text.pop_back();
        if (allowed && (CharacterLimit == 0 || std::ssize(text) < CharacterLimit)) text += key;
    }
    SetText(EncodeUtf8(text));
    if (enter == keys.npos) return;
    SetSelected(false);
    SendSubmit();
}

void TextInput::SendSubmit() {
    Submitted();
    Submit();
}

void TextInput::Show() {
    if (!m_label) return;
    m_label->SetText(IsSelected() ? m_text + Input::Composition() : m_text);
    if (m_hint) m_hint->SetActive(m_text.empty() && !IsSelected());
    if (!m_caret) return;
    m_caret->Object().SetActive(IsSelected());
    m_caret->SetAlpha(std::fmod(Clock::RealTime(), 1.0) < 0.6 ? 1 : 0);
    const float textEnd = m_label->TextSize().x * (1 - FractionOf(m_label->GetPivot()).x);
    m_caret->Object().SetLocalPosition(m_label->Object().LocalPosition() + Vec3(textEnd + 3, 0, 0));
}

}  // namespace engine
