/*
 * Builds addresses on the web host, makes the player's page query and fetches pictures. The token
 * is hashed twice: first the player's id with `TokenWord`, then the timestamp with that result. A
 * server therefore needs the same word, and the id and timestamp from the query, to reach the same
 * token.
 */
#include "platform/WebPages.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/files/MD5Tool.h"
#include "engine/render/Texture.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/ServiceTime.h"
#include "platform/UmengController.h"

namespace tuvo::WebPages {
namespace {

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Unsigned, because `std::isalnum` is undefined for the negative values that a plain char can
    // hold. A space becomes "%20".
    for (const unsigned char c : text) {
        const bool plain = std::isalnum(c) || std::string_view("-._~").find(c) != std::string_view::npos;
        encoded += plain ? std::string(1, c) : Format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

std::string Url(std::string_view path) {
    std::string host = Settings::Get("web.host", GameNetwork::ServerUrl);
    // Drops one slash, since `path` brings its own.
    if (host.ends_with('/')) host.pop_back();
    return host.append(path);
}

std::string Signed(std::string_view page) {
    const std::string mac = Main::Instance->UserManager->GetUserId();
    // Read once, so the query and the token carry the same time.
    const std::string timestamp = ToText(ServiceTime::CurUnixTime());
    // The raw id is hashed, while the query carries it encoded.
    const std::string inner = MD5Tool::GetMd5Hash(mac + TokenWord());
    return Format("{}?mac={}&timestamp={}&token={}&channel={}", page, PercentEncoded(mac), timestamp,
                  MD5Tool::GetMd5Hash(timestamp + inner), PercentEncoded(UmengController::Channel));
}

std::string TokenWord() { return Settings::Get("web.token_word", "hippopond"); }

void DownloadPicture(const std::string& url, Delegate<void(std::shared_ptr<Texture>)> done) {
    // Both captures are copies, so the callback does not depend on the caller's `url` still
    // existing.
    HttpLite::HttpRequest(url, [done, url](const std::string& data, HttpState state) {
        // A picture that does not come leaves the one shown before; only the log tells why.
        if (state != HttpState::E_HTTP_STATE_DOWNLOAD_FINISHED) return GameLog::Error("No picture came from {0}", url);
        const std::shared_ptr<Texture> picture = Texture::Decode(data);
        if (!picture) return GameLog::Error("What came from {0} is not a picture", url);
        done(picture);
    });
}

}  // namespace tuvo::WebPages
