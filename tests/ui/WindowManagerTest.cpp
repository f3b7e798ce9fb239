/*
 * Opens and closes spy windows through the manager and compares two short texts with what is
 * expected: the log of hooks that ran, and the stack of open windows. Each window type is the code
 * of a letter, so both texts can name a window by one character. A new window runs its open hook
 * only at its first start, so tests step the game once after opening, or leave the step out to act
 * on a window that has not started. The log outlives a single test, so it is emptied before a
 * stretch that is compared in full.
 */
#include "ui/WindowManager.h"

#include "engine/widgets/Panel.h"
#include "support/InterfaceFixture.h"

namespace tuvo {
namespace {

// Shared by all the spies, because the manager creates them from templates and a test has no
// chance to hand them a log.
std::string hooks;

class SpyWindow : public WindowBase {
public:
    // Runs last in OnClose, after the note, so whatever it opens or closes is logged behind this
    // window's own close.
    Callback WhenClosed;

    void OnOpen(const Args& args) override {
        WindowBase::OnOpen(args);
        Note("open" + args[0].Or<std::string>(""));
    }
    void OnActive() override {
        WindowBase::OnActive();
        Note("active");
    }
    void OnDeactive() override {
        WindowBase::OnDeactive();
        Note("deactive");
    }
    void OnClose() override {
        WindowBase::OnClose();
        Note("close");
        WhenClosed();
    }
    void OnSubWindowClose(WindowType) override { Note("sub"); }

private:
    void Note(const std::string& hook) { hooks += Format("{}:{} ", static_cast<char>(WinType), hook); }
};
REGISTER_BEHAVIOUR(SpyWindow);

// Windows go by letters here: F and G fill the screen, T and U are always on top, and the rest are dialogs.
class WindowManagerTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        Root->Add<WindowManager>();
        const std::pair<char, const char*> kinds[] = {
            {'F', ""},
            {'G', ""},
            {'a', R"(IsFullWindow="false")"},
            {'b', R"(IsFullWindow="false")"},
            {'m', R"(IsFullWindow="false" IsSingleton="false")"},
            {'x', R"(IsFullWindow="false" IsDestroyWhenClose="true")"},
            {'T', R"(IsFullWindow="false" SortType="AlwaysTop" Priority="5")"},
            {'U', R"(IsFullWindow="false" SortType="AlwaysTop" Priority="3")"},
        };
        for (const auto& [letter, settings] : kinds) {
            // The name holds the letter's number, so 'a' becomes Window97.
            const std::string name = Format("Window{}", static_cast<int>(letter));
            Resources::AddFile("test/" + name, Format("<panel><SpyWindow {}/></panel>", settings));
            WindowManager::SetWindowPrefabInfo(WindowType(letter), "test/" + name + ".ui", name, false);
        }
    }

    // The step lets a new window start, so its open and active hooks have run on return. The
    // result is empty for a letter without a template.
    static Ref<WindowBase> Open(char letter, const Args& args = {}) {
        const Ref<WindowBase> window = WindowManager::OpenWindow(WindowType(letter), args);
        Step();
        return window;
    }
    static std::string TakeHooks() { return std::exchange(hooks, {}); }

    // From the bottom; hidden windows are in brackets, and a star follows the current one.
    static std::string Stack() {
        std::string stack;
        for (const Ref<WindowBase>& window : WindowManager::Instance->OpenWindows()) {
            stack += Format(window->Object().ActiveSelf() ? "{}" : "({})", static_cast<char>(window->WinType));
            if (window->WinType == WindowManager::GetCurrentWindow()) stack += '*';
        }
        return stack;
    }
};

TEST_F(WindowManagerTest, RunsTheHooksInOrder) {
    Open('F');
    TakeHooks();
    const Ref<WindowBase> dialog = WindowManager::OpenWindow(WindowType('a'), {"1"});
    EXPECT_EQ(TakeHooks(), "F:deactive ") << "a new window opens at its first start";
    Step();
    EXPECT_EQ(TakeHooks(), "a:open1 a:active ");
    // The window is already the current one, so nothing runs and the argument "2" is not passed
    // on.
    EXPECT_EQ(Open('a', {"2"}), dialog);
    EXPECT_EQ(TakeHooks(), "");

    dialog->Close();
    // The window below becomes active before the closed one hears of its close.
    EXPECT_EQ(TakeHooks(), "a:deactive F:active a:close ");
    // The closed window was kept and has started before, so its hooks run at once, with no step
    // between.
    EXPECT_EQ(WindowManager::OpenWindow(WindowType('a'), {"3"}), dialog);
    EXPECT_EQ(TakeHooks(), "F:deactive a:open3 a:active ");

    Open('b');
    TakeHooks();
    // An open window that is not on top is only raised: it is activated but not opened again, so
    // "open4" is not in the log.
    Open('a', {"4"});
    EXPECT_EQ(TakeHooks(), "b:deactive a:active ");
    EXPECT_EQ(Stack(), "Fba*");
    EXPECT_EQ(dialog->MainPanel()->Depth, 40);

    WindowManager::CloseAllWindow();
    // Windows close from the top down, and b and F are not activated on the way although each is
    // briefly the topmost.
    EXPECT_EQ(TakeHooks(), "a:deactive a:close b:close F:close ");
    EXPECT_EQ(WindowManager::GetCurrentWindow(), WindowType::None);
}

TEST_F(WindowManagerTest, AFullWindowHidesThoseBelowUntilItCloses) {
    // G hides F and a below it, while b, a dialog, leaves G in sight. Once G closes, F and a both
    // show again, since a does not cover F.
    for (const char letter : {'F', 'a', 'G', 'b'}) Open(letter);
    EXPECT_EQ(Stack(), "(F)(a)Gb*");
    WindowManager::CloseCurrentWindow();
    EXPECT_EQ(Stack(), "(F)(a)G*");
    WindowManager::CloseCurrentWindow();
    EXPECT_EQ(Stack(), "Fa*");
}

TEST_F(WindowManagerTest, KeepsTheTopBlockInOrderEvenAfterADoubleClose) {
    Open('U');
    Open('T');
    // A lower priority number lies higher, so 4 puts b between T with 5 and U with 3. The plain
    // dialog a goes below this block and is still the current window.
    const Ref<WindowBase> raised = WindowManager::OpenWindowWithPriorty(WindowType('b'), 4);
    Open('a');
    EXPECT_EQ(Stack(), "a*TbU");

    const Ref<WindowBase> top = WindowManager::GetWindow(WindowType('T'));
    top->Close();
    // The second close must change nothing, or the block would lose its count and later windows
    // would land in the wrong place.
    top->Close();
    raised->Close();
    // The priority of 4 held for that one opening: b is now a plain dialog again, above a but
    // below U.
    Open('b');
    EXPECT_EQ(Stack(), "ab*U");
}

TEST_F(WindowManagerTest, ADeactivationBeforeTheFirstStartLastsOnlyWhileItIsTrue) {
    Open('F');
    // Closed before its first start, the window must not carry that deactivation into the next
    // opening.
    WindowManager::OpenWindow(WindowType('a'))->Close();
    Step();
    EXPECT_TRUE(Open('a')->Actived);

    // Here the step comes only after m has covered b, so b starts while it is not current and must
    // stay inactive, though open.
    const Ref<WindowBase> covered = WindowManager::OpenWindow(WindowType('b'));
    Open('m');
    EXPECT_FALSE(covered->Closed);
    EXPECT_FALSE(covered->Actived);

    // Covered and uncovered again before its first start, x is on top when it does start, so it
    // must become active.
    const Ref<WindowBase> uncovered = WindowManager::OpenWindow(WindowType('x'));
    WindowManager::OpenWindow(WindowType('m'))->Close();
    Step();
    EXPECT_TRUE(uncovered->Actived);
}

TEST_F(WindowManagerTest, ReusesDuplicatesOrDestroysAsTheTemplateSays) {
    EXPECT_FALSE(Open('?'));
    EXPECT_NE(Open('m'), Open('m'));
    const Ref<WindowBase> passing = Open('x');
    passing->Close();
    EXPECT_NE(Open('x'), passing);
    // The template has x destroyed on closing, which empties the references to it.
    EXPECT_FALSE(passing);

    WindowManager::Instance->PreOpenWindow(WindowType('a'));
    // Counted after the window is prepared, so an equal count later shows that opening made no
    // second object. Preparing it does not use up the open hook, which still gets "1".
    const int objects = Root->ChildCount();
    TakeHooks();
    Open('a', {"1"});
    EXPECT_EQ(Root->ChildCount(), objects);
    EXPECT_EQ(TakeHooks(), "x:deactive a:open1 a:active ");
}

TEST_F(WindowManagerTest, ACloseHookMayOpenAndCloseWindows) {
    Open('F');
    const Ref<SpyWindow> dialog = Open('a').As<SpyWindow>();
    dialog->WhenClosed = [&] {
        // Closing again from inside the close must not run the hook a second time, or it would
        // call itself without end.
        dialog->Close();
        WindowManager::OpenWindow(WindowType('b'));
    };
    dialog->Close();
    Step();
    EXPECT_EQ(Stack(), "Fb*");
}

TEST_F(WindowManagerTest, SubWindowsCloseAfterTheirParent) {
    Open('F');
    const Ref<WindowBase> parent = Open('a');
    const Ref<WindowBase> sub = parent->OpenSubWindow(WindowType('b'));
    Step();
    // The sub-window is neither listed in the stack nor made current; its parent keeps that place.
    EXPECT_EQ(Stack(), "Fa*");
    TakeHooks();
    parent->Close();
    // The sub-window is deactivated first but closed last, after its parent has closed and been
    // told. It is kept, so the next opening gets the same object as a window of its own.
    EXPECT_EQ(TakeHooks(), "b:deactive a:deactive F:active a:close a:sub b:close ");
    EXPECT_EQ(Open('b'), sub);
    EXPECT_TRUE(sub->Object().ActiveInScene());
}

TEST_F(WindowManagerTest, ObserversGetTheMessagesThatTheyKnow) {
    struct Observer : Behaviour {
        int Closes = 0;
        void Describe(Fields& fields) override {
            fields.Handler("OnCloseWindow", [this](const Args&) { ++Closes; });
        }
    };
    const Ref<Observer> observer = SceneObject::Create("Observer")->Add<Observer>();
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    const Ref<WindowBase> window = Open('a');
    // The observer is registered twice but must be told once, and the object destroyed before the
    // close must be passed over.
    for (const Ref<SceneObject>& object : {gone, Ref(&observer->Object()), Ref(&observer->Object())})
        window->RegisterNotify(object);
    gone->DestroyNow();
    window->Close();
    EXPECT_EQ(observer->Closes, 1);
}

TEST_F(WindowManagerTest, ASecondManagerReplacesTheFirst) {
    const Ref<WindowBase> window = Open('F');
    const Ref<WindowManager> second = SceneObject::Create("Second")->Add<WindowManager>();
    Step();
    EXPECT_EQ(WindowManager::Instance, second);
    EXPECT_FALSE(window);
    // Only the end is compared, because the log still holds the hooks from the opening. Replacing
    // the manager closes its window properly before destroying it.
    EXPECT_THAT(hooks, testing::EndsWith("F:deactive F:close "));
}

}  // namespace
}  // namespace tuvo
