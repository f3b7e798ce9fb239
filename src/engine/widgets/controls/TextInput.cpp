#include "engine/widgets/controls/TextInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Fonts.h"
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

// Accents and the selectors that belong to the character before them.
bool IsMark(char32_t c) {
    return (c >= 0x300 && c < 0x370) || (c >= 0x1ab0 && c < 0x1b00) || (c >= 0x1dc0 && c < 0x1e00) ||
           (c >= 0x20d0 && c < 0x2100) || (c >= 0xfe00 && c < 0xfe10) || (c >= 0xfe20 && c < 0xfe30);
}

// How many code points make the character that the player sees at the start of `text`: a picture made of several,
// such as a family or a flag, or a letter with its accents, is one.
std::size_t SeenLength(std::u32string_view text) {
    std::size_t length = std::max<std::size_t>(Fonts::EmojiLength(text), 1);
    while (length < text.size() && IsMark(text[length])) ++length;
    return length;
}

// The longest start of `text` that holds whole characters and no more than `limit` code points.
std::size_t WholeWithin(std::u32string_view text, std::size_t limit) {
    std::size_t at = 0;
    while (at < text.size() && at + SeenLength(text.substr(at)) <= limit) at += SeenLength(text.substr(at));
    return at;
}

std::size_t LastCharacterStart(std::u32string_view text) {
    std::size_t at = 0;
    while (at < text.size() && at + SeenLength(text.substr(at)) < text.size()) at += SeenLength(text.substr(at));
    return at;
}

// What a one-line field shows of its text: a text too long for it gives way in size only down to two thirds of the
// field's own, and beyond that the field shows the end being typed or, without the focus, the beginning and "…".
std::string ShownPart(const std::string& text, const Label& label, bool typing) {
    const float room = label.Width();
    const TextStyle smallest{.FontSize = label.FontSize * 2 / 3, .Markup = label.Markup};
    const auto fits = [&](std::string_view part) { return LayoutText(part, smallest).Size.x <= room; };
    if (room <= 0 || fits(text)) return text;
    const std::u32string characters = DecodeUtf8(text);
    std::u32string_view part = characters;
    if (typing) {
        while (!part.empty() && !fits(EncodeUtf8(part))) part.remove_prefix(SeenLength(part));
        return EncodeUtf8(part);
    }
    do part = part.substr(0, LastCharacterStart(part));
    while (!part.empty() && !fits(EncodeUtf8(part) + "…"));
    return EncodeUtf8(part) + "…";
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
    // The text as it stood before the keys typed since the last backspace; the limit never cuts into it.
    std::size_t kept = text.size();
    const auto fit = [&] {
        const auto limit = static_cast<std::size_t>(CharacterLimit);
        if (limit > 0 && text.size() > limit) text.resize(std::max(kept, WholeWithin(text, limit)));
    };
    for (const char32_t key : keys.substr(0, enter)) {
        if (key == U'\b') {
            fit();
            text.resize(LastCharacterStart(text));
            kept = text.size();
        } else if (DigitsOnly ? key >= U'0' && key <= U'9' : !IsControlOrLineBreak(key)) {
            text += key;
        }
    }
    fit();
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
    const std::string text = IsSelected() ? m_text + Input::Composition() : m_text;
    if (text != m_shownFor || IsSelected() != m_shownTyping) {
        m_shown = ShownPart(text, *m_label, IsSelected());
        m_shownFor = text;
        m_shownTyping = IsSelected();
    }
    m_label->SetText(m_shown);
    if (m_hint) m_hint->SetActive(m_text.empty() && !IsSelected());
    if (!m_caret) return;
    m_caret->Object().SetActive(IsSelected());
    m_caret->SetAlpha(std::fmod(Clock::RealTime(), 1.0) < 0.6 ? 1 : 0);
    const float textEnd = m_label->TextSize().x * (1 - FractionOf(m_label->GetPivot()).x);
    m_caret->Object().SetLocalPosition(m_label->Object().LocalPosition() + Vec3(textEnd + 3, 0, 0));
}

}  // namespace engine
