#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// Base of the first scene's panels that show how far resources have come.
class ProgressPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowDownloading(double done) { Show("正在下载资源....{0}%", done); }
    void ShowUnzipping(double done) { Show("正在解压资源....{0}%", done); }

private:
    void Show(std::string_view pattern, double done);

    Ref<Label> PercentLabel;
    Ref<Sprite> ProgressBar;
};

}  // namespace tuvo
