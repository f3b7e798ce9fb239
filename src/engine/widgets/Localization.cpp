/*
 * Reads the texts of the current language at the first lookup and answers later ones from memory,
 * so changing the language costs nothing until the next Get.
 */
#include "engine/widgets/Localization.h"

#include "engine/content/Resources.h"

namespace engine::Localization {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

std::string currentLanguage = "Chinese";
std::optional<Texts> currentTexts;

Texts ReadTexts() {
    Texts texts;
    for (const std::string& path : Resources::List("text/" + currentLanguage + "/")) {
        for (const ContentNode& node : Resources::Read(path).Children) {
            // emplace keeps the first text of a key, even when the second stands in another file.
            if (!texts.emplace(node.Get("key"), node.Text).second) node.Fail("this key has a text already");
        }
    }
    return texts;
}

}  // namespace

void SetLanguage(std::string_view language) {
    currentLanguage = language;
    // Strings handed out before are copies and stay in the old language.
    currentTexts.reset();
}

std::string Get(std::string_view key) {
    if (!currentTexts) currentTexts = ReadTexts();
    if (const auto found = currentTexts->find(key); found != currentTexts->end()) return found->second;
    Log::Fault("No " + currentLanguage + " text for the key " + std::string(key));
    return std::string(key);
}

}  // namespace engine::Localization
