/*
 * Finds a way over overlapping rectangles by a shortest-path search in the object's own xz plane.
 * Corners turns both ends and the centre of each overlap into stops, searches from the first end
 * over stops that share a rectangle, and reads the way back from the second.
 */
#include "world/roles/Footpaths.h"

namespace tuvo {

REGISTER_BEHAVIOUR(Footpaths);

namespace {

float DistanceTo(const Rect& area, Vec2 point) {
    return glm::distance(point, glm::clamp(point, area.Min(), area.Max()));
}

// A place where the way may turn. Two that share an area can be walked between in a straight line.
struct Stop {
    Vec2 place;
    // One bit for each area the stop belongs to, which allows 64 areas at most.
    std::uint64_t areas = 0;
    float cost = INFINITY;
    int before = -1;
    bool settled = false;
};

Stop StopAt(const std::vector<Rect>& areas, Vec2 place) {
    // Inside an area the distance is 0, so the stop belongs to every area that holds it; off the
    // paths it belongs to the nearest.
    float nearest = INFINITY;
    for (const Rect& area : areas) nearest = std::min(nearest, DistanceTo(area, place));
    Stop stop{place};
    for (std::size_t i = 0; i < areas.size(); ++i)
        stop.areas |= std::uint64_t(DistanceTo(areas[i], place) == nearest) << i;
    return stop;
}

void AddCrossings(const std::vector<Rect>& areas, std::vector<Stop>& stops) {
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            const Vec2 low = glm::max(areas[a].Min(), areas[b].Min()), high = glm::min(areas[a].Max(), areas[b].Max());
            if (low.x < high.x && low.y < high.y) stops.push_back(StopAt(areas, (low + high) / 2.0f));
        }
    }
}

void FindWaysFromFirst(std::vector<Stop>& stops) {
    stops.front().cost = 0;
    for (std::size_t round = 0; round < stops.size(); ++round) {
        // Unsettled stops sort before settled ones, then the cheaper first, so each round settles
        // a new stop.
        const auto here =
            std::ranges::min_element(stops, {}, [](const Stop& s) { return std::pair(s.settled, s.cost); });
        here->settled = true;
        for (Stop& next : stops) {
            const float cost = here->cost + glm::distance(here->place, next.place);
            if (!(here->areas & next.areas) || cost >= next.cost) continue;
            next.cost = cost;
            next.before = static_cast<int>(here - stops.begin());
        }
    }
}

}  // namespace

std::vector<Vec3> Footpaths::Corners(Vec3 from, Vec3 to) const {
    std::vector<Stop> stops;
    for (const Vec3& end : {Object().ToLocal(from), Object().ToLocal(to)})
        stops.push_back(StopAt(Areas, {end.x, end.z}));
    AddCrossings(Areas, stops);
    FindWaysFromFirst(stops);

    std::vector<Vec3> corners;
    // Stop 0 is the start and -1 means none before, so both end the loop. A straight way gives no
    // corners, nor does an end that cannot be reached.
    for (int stop = stops[1].before; stop > 0; stop = stops[stop].before) {
        corners.insert(corners.begin(), Object().ToWorld({stops[stop].place.x, 0, stops[stop].place.y}));
    }
    return corners;
}

}  // namespace tuvo
