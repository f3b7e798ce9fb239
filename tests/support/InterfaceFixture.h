/*
 * Lets a test build widgets from XML, touch them with a simulated finger and look up where they
 * are, with time moved by hand. A snippet becomes a resource, is instantiated under the shared
 * root and gets one frame to settle; gestures then pass through the input layer, with frames
 * stepped between press, move and release.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/content/ObjectLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"

namespace engine {

// An interface root without the game. Points are in interface units from the middle of the screen.
class InterfaceFixture : public testing::Test {
protected:
    void SetUp() override { Root = Resources::Instantiate("kit/interface"); }

    void TearDown() override {
        Frame::Clear();
        // Taken after the clearing, so that faults logged during it fail the test too.
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    Ref<SceneObject> Show(std::string_view xml) {
        const std::string path = Format("test/{}", m_shown++);
        // The counter gives snippets of one test paths of their own, test/0 and then test/1.
        Resources::AddFile(path, xml);
        const Ref<SceneObject> object = Resources::Instantiate(path, Root);
        Step();
        return object;
    }

    template <class T>
    T& Named(std::string_view name) const {
        return *Root->FindDescendant(name)->Get<T>();
    }
    Vec2 PlaceOf(std::string_view name) const {
        return glm::round(Vec2(Root->ToLocal(Root->FindDescendant(name)->Position())));
    }

    static void Step(int frames = 1) {
        while (frames-- > 0) Frame::Step(1 / 30.f);
    }
    static void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 30))); }
    static Vec2 OnScreen(Vec2 point) { return point + Device::ScreenSize() / 2.f; }

    static void Tap(Vec2 point) { Drag(point, point, 0); }
    static void Drag(Vec2 from, Vec2 to, int frames, int restingFrames = 0) {
        Input::PressFinger(0, OnScreen(from));
        Step();
        // With 0 frames, as from Tap, the loop is skipped and nothing is divided by zero; with 4,
        // the moves land at a quarter, a half, three quarters and the end.
        for (int i = 1; i <= frames; ++i) {
            Input::MoveFinger(0, OnScreen(Lerp(from, to, static_cast<float>(i) / frames)));
            Step();
        }
        Step(restingFrames);
        Input::ReleaseFinger(0, OnScreen(to));
        Step();
    }

    Ref<SceneObject> Root;

private:
    int m_shown = 0;
};

}  // namespace engine
