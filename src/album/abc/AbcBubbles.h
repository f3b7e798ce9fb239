#pragma once

#include <string>

#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
}

namespace tuvo {

class AbcBubbles;

// One rising bubble with a letter in it.
class AbcBubble : public TouchBehaviour {
public:
    Ref<engine::Label> Letter;
    Ref<AbcBubbles> Game;
    char Shown = 'A';

    void Describe(Fields& fields) override;
    void OnClick() override;
};

// The alphabet corner's bubble game: letters rise in bubbles, and the player pops the one that the sign asks for. A
// right bubble bursts and the sign asks for the next letter; a wrong one only wobbles.
class AbcBubbles : public Behaviour {
public:
    // Set by the panel.
    Ref<SceneObject> Field, Bubble;
    Ref<engine::Label> TargetLabel, ScoreLabel;
    float Every = 1.1f;
    float Speed = 130;
    // Of every few bubbles, one holds the letter asked for.
    int TargetEvery = 3;
    float Top = 560, Bottom = -620, Width = 520;

    void Describe(Fields& fields) override;
    void OnBegin() override;
    void Tick() override;

    void Pop(AbcBubble& bubble);
    // The panel's own way out, since every window was shut to lay it.
    void BackClick();

    char Target() const { return m_target; }
    int Score() const { return m_score; }
    // The next letter to ask for: any but the one just found.
    static char NextTarget(char last, int roll);

private:
    void Spawn();
    void ShowTarget();

    char m_target = 'A';
    int m_score = 0;
    int m_spawned = 0;
    float m_untilNext = 0;
};

}  // namespace tuvo
