#pragma once

#include <string>
#include <vector>

namespace tuvo {

struct PushData {
    std::string Title;
    std::string Context;
    std::string Sound;
    int Time = 0;  // seconds from now
};

// The reminders in the pet's voice that the device shows while the game is in the background.
class PushManager {
public:
    void Init() { pushList.clear(); }
    void OnAppPause();
    void OnAppResume();

    // Appends the reminder two minutes late, and later still while it would come within two minutes of another.
    static void Place(std::vector<PushData>& list, PushData reminder);

private:
    void Add(double seconds, const std::string& text, int firstPetSound);

    std::vector<PushData> pushList;
};

}  // namespace tuvo
