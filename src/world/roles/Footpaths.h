#pragma once

namespace tuvo {

// The ground that roles may walk on: overlapping rectangles in the xz plane of its object.
class Footpaths : public Behaviour {
public:
    static inline Ref<Footpaths> Instance;

    void Describe(Fields& fields) override { fields.Add("Areas", Areas); }

    // The corners of the shortest way between two points of the world. One that is off the paths joins the nearest.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to) const;

    std::vector<Rect> Areas;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace tuvo
