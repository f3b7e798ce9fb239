/*
 * Passes calls on to the installed native layer, and brings messages for scene objects to the
 * object found by name.
 */
#include "engine/native/Native.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

template <class... T>
std::string Readable(const Args& args) {
    // Tries the listed types on each argument in turn; an argument of none of them adds no word.
    std::vector<std::string> words;
    for (int i = 0; i < args.Count(); ++i) {
        ((args[i].Is<T>() ? words.push_back(ToText(args[i].As<T>())) : void()), ...);
    }
    return Join(words, " ");
}

}  // namespace

Value Native::Call(const std::string& className, const std::string& method, const Args& args) {
    // Listeners hear of the call before the layer runs, and the text is built only if there are
    // some.
    if (!Called.Empty()) Called(method, Readable<std::string, int, double, bool>(args));
    return Installed(className, method, args);
}

bool Native::Send(std::string_view objectName, std::string_view handler, const std::string& text) {
    const Ref<SceneObject> receiver = Scenes::Find(objectName);
    return receiver && receiver->SendMessage(handler, {text});
}

}  // namespace engine
