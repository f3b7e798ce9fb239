#pragma once

#include "framework/Prelude.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// Stands in for a screen of the phone's own, such as a payment: it covers the game until it is answered, once.
class NativeSheet : public Behaviour {
public:
    struct Question {
        std::string Title;
        std::string Icon;
        std::string Text;
        std::string OkText;
        float Wait = 0;  // seconds until it can be confirmed
        Callback Confirmed;
        Callback Cancelled;
        // A video has the speaker to itself while it shows.
        bool IsVideo = false;
    };

    void Describe(Fields& fields) override;
    void Ask(Question question);
    void Cancel() { Answer(m_question.Cancelled); }
    // A video is showing: the game behind it has not the focus, also once it comes back from the background.
    static bool CoversTheGame();

private:
    void Tick() override;
    void OnRelease() override;
    void Answer(const Callback& answer);

    Ref<Label> Title;
    Ref<Sprite> Picture;
    Ref<Label> Message;
    Ref<Button> SheetOk;
    Ref<Label> OkLabel;
    Question m_question;
};

}  // namespace tuvo
