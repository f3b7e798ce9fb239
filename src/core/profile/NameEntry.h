#pragma once

#include <string>

namespace engine {
class TextInput;
}

namespace tuvo {

// Ends the typing and gives the pet this name, or tells the player why it cannot have it.
void SubmitName(engine::TextInput& input, const std::string& name);

}  // namespace tuvo
