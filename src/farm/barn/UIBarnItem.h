#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// One cell of the barn window: a stack of one kind of goods.
class UIBarnItem : public Behaviour {
public:
    // What the barn's events carry.
    struct UIBarnParm {
        int Id = 0;
        int Num = 0;
        int Index = 0;  // of the cell
    };

    void Describe(Fields& fields) override;

    void Init(int id, const std::string& name, int num, int index, const std::string& icon);
    void ChangeNum(int num);
    int GetNum() const { return m_stack.Num; }
    void OnClick();

private:
    Ref<Label> NumLabel;
    Ref<Label> NameLabel;
    Ref<Sprite> Icon;
    UIBarnParm m_stack;
};

}  // namespace tuvo
