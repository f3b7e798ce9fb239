#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

// A sprite that draws a rounded box from its own numbers for as long as it has no named picture: the frames, cards,
// buttons and bars of the interface.
class Plate : public Sprite {
public:
    // Multiplied by the colour, but its alpha is not passed on to the widgets below.
    Color Face;
    // A darker shade of the face unless given.
    std::optional<Color> Edge;
    float EdgeWidth = 0;
    float Radius = 16;  // at most half of the shorter side
    // The thickness that shows below the face, in the edge's colour.
    float Lip = 0;
    // The strength of the highlight along the top, 0 to 1.
    float Gloss = 0;
    // The width of a soft shadow around it.
    float Shadow = 0;

    void Describe(Fields& fields) override;

protected:
    void PaintPicture(Painter& painter) const override;
};

}  // namespace engine
