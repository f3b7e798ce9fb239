#pragma once

namespace engine {
class Collider;
}

namespace tuvo {

// The finish line. The first racer to reach it ends the race.
class RaceEndTrigger : public Behaviour {
private:
    void OnCreate() override;

    void OnEntered(Collider& other);

    Ref<Collider> box;
};

// Sends its object to a point. The race itself steers its racers directly.
class RaceRoleControl : public Behaviour {
public:
    void StartRace(Vec3 pos);
};

}  // namespace tuvo
