#pragma once

#include <string>

namespace engine {
class TextInput;
}

namespace tuvo {

// Whether the name shows anything: blanks of any width and marks that have no shape of their own show nothing.
bool ShowsAName(const std::string& name);

// Ends the typing and gives the pet this name, or tells the player why it cannot have it.
void SubmitName(engine::TextInput& input, const std::string& name);

}  // namespace tuvo
