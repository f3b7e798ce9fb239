#pragma once

#include <memory>

#include "engine/widgets/Widget.h"

namespace engine {

class Texture;

// Shows a texture that code supplies: a download, a screenshot or a camera's picture.
class Picture : public Widget {
public:
    std::shared_ptr<Texture> Image;

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
};

}  // namespace engine
