#pragma once

#include "framework/Prelude.h"

namespace engine {
class Texture;
}

// The maker's web host, which is the game server unless the setting "web.host" names another.
namespace tuvo::WebPages {

// `path` begins with "/".
std::string Url(std::string_view path);
// The page with the query by which it knows the player: mac, timestamp, token and channel.
std::string Signed(std::string_view page);
// The word that the tokens mix in, which the share page's server checks them with.
std::string TokenWord();

// `done` runs on the main thread, and only with a picture.
void DownloadPicture(const std::string& url, Delegate<void(std::shared_ptr<Texture>)> done);

}  // namespace tuvo::WebPages
