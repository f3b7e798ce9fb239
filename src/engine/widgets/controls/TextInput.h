#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// One line of text that the player types. A click gives it the focus; enter submits, and a press elsewhere only
// takes the focus away unless `SubmitOnLeave` is set.
class TextInput : public TouchBehaviour {
public:
    Event<> Submitted;
    Event<> Changed;
    HandlerCall Submit;
    HandlerCall Change;
    int CharacterLimit = 0;  // "limit" in content; 0 for none
    bool DigitsOnly = false;
    bool SubmitOnLeave = false;

    // The input that has the focus, or null.
    static Ref<TextInput> Focused();

    void Describe(Fields& fields) override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    bool IsSelected() const { return Focused() == this; }
    void SetSelected(bool selected);

    void OnClick() override { SetSelected(true); }

private:
    void OnActivate() override;
    void Tick() override;
    void OnDeactivate() override;
    void OnAnyPress(bool pressed);
    void Type(std::u32string_view keys);
    void SendSubmit();
    void Show();

    std::string m_text;
    // What the label shows of m_shownFor, with or without the focus.
    std::string m_shownFor;
    std::string m_shown;
    bool m_shownTyping = false;
    Ref<Label> m_label;
    Ref<SceneObject> m_hint;
    Ref<Widget> m_caret;
};

}  // namespace engine
