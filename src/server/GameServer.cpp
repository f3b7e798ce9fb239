/*
 * Runs an HTTP server on loopback that hands posted bodies to the command handlers and answers
 * page requests from the picture book and the web site. A request arrives on a connection thread,
 * where Serve records it and then holds, refuses or garbles it by the health of its path. What
 * passes crosses to the one answering thread, which builds the reply while the connection thread
 * waits. The health, the remembered requests and the held count are shared between threads under
 * one mutex, and each change of health wakes the held requests. Construction binds before the
 * accept loop starts, and destruction releases held requests before it joins.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "data/files/MD5Tool.h"
#include "engine/core/Build.h"
#include "net/messages/Protocol.h"
#include "server/Commands.h"
#include "server/PaintBook.h"
#include "server/WebSite.h"
#include "server/WorkerPool.h"

namespace tuvo {
namespace {

constexpr const char* Loopback = "127.0.0.1";
// In bytes, 1,048,576. The library's own limit and ReadBody both use it.
constexpr size_t MaxBodySize = 1 << 20;
// Bounds the paths and the messages alike. With the message size below, the kept messages come to
// at most 4 MiB of text.
constexpr size_t RememberedPaths = 4096;
constexpr size_t RememberedMessageSize = 1024;

constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr int TooLarge = 413;
constexpr int InternalError = 500;
constexpr int Unavailable = 503;

// Each connection has a thread of its own, so that one that opens and says nothing keeps nobody else waiting until
// it times out.
class ConnectionThreads : public httplib::TaskQueue {
public:
    static constexpr size_t MaxThreads = 1024;

    void enqueue(std::function<void()> job) override { m_pool.Post(std::move(job)); }
    void shutdown() override { m_pool.Stop(); }

private:
    WorkerPool m_pool{MaxThreads};
};

// A visit to a share page pays its sharer, so it counts only when the link carries the token that the game
// signed it with: a link made up for another player or another time counts for nobody.
bool IsSignedShareLink(const httplib::Request& request, const std::string& tokenWord) {
    // The token has two layers: with mac "7" and timestamp "100" it must be md5("100" + md5("7" +
    // word)), so a change to either parameter asks for another token.
    const std::string inner = MD5Tool::GetMd5Hash(request.get_param_value("mac") + tokenWord);
    return MD5Tool::VerifyMd5Hash(request.get_param_value("timestamp") + inner, request.get_param_value("token"));
}

int64_t SystemUnixTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

class GameServer::Listener {
public:
    // Members are initialised in the order of their declaration, not of this list: m_unixTime and
    // m_database must stay declared ahead of m_commands, whose construction uses both.
    explicit Listener(const Options& options)
        : m_unixTime(options.UnixTime ? options.UnixTime : SystemUnixTime),
          m_database(options.DataFolder.empty() ? ":memory:" : options.DataFolder / "server.db"),
          m_commands(m_database, options.ContentFolder, m_unixTime(), options.Seed),
          m_site(options.ContentFolder / "server" / "site"),
          m_paint(options.PaintFolder.empty() ? BuiltPaintFolder() : options.PaintFolder),
          m_tokenWord(options.TokenWord),
          m_keepsMessages(options.KeepsMessages) {
        // Has to come before the bind, because the library calls the socket options callback while
        // it creates the socket, and that callback stores the descriptor that the listen call
        // below needs.
        Configure();
        // Cleared so that a value left by some earlier call is not reported as the reason for a
        // failed bind.
        errno = 0;
        // Port 0 lets the system choose and yields the chosen number. For a fixed port the bind
        // only tells success or failure, which becomes the asked number or -1.
        m_port = options.Port == 0                             ? m_http.bind_to_any_port(Loopback)
                 : m_http.bind_to_port(Loopback, options.Port) ? options.Port
                                                               : -1;
        if (m_port < 0) {
            // The bind's own reason, such as a port that another program holds, tells the user what to change.
            const int reason = errno;
            // Nothing has to be joined on this way out: the destructor does not run for a
            // half-built object, and the thread is not started yet.
            throw std::runtime_error("the server cannot listen on port " + std::to_string(options.Port) +
                                     (reason ? std::string(": ") + std::strerror(reason) : ""));
        }
        // The library's queue of five waiting connections would turn players away when many come at once.
        ::listen(m_listening, SOMAXCONN);

        // The accept loop blocks this thread until stop() is called. It starts last, when all that
        // the handlers use is ready.
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        // A stop that arrives before the accept loop runs would be lost.
        while (!m_http.is_running()) std::this_thread::yield();
    }

    ~Listener() {
        // Requests held by a silence wait for a change of health, so they are let go first, with a
        // 503; a connection thread still held could never finish.
        SetHealth(Health::Down);
        m_http.stop();
        m_thread.join();
    }

    int Port() const { return m_port; }

    Health GetHealth() const {
        std::lock_guard lock(m_mutex);
        return m_health;
    }

    void SetHealth(Health health) {
        std::lock_guard lock(m_mutex);
        m_health = health;
        // The whole server's health overrides earlier exceptions: a path that was silent is up
        // again after SetHealth(Up).
        m_pathHealths.clear();
        m_healthChanged.notify_all();
    }

    Health GetHealth(const std::string& path) const {
        std::lock_guard lock(m_mutex);
        return HealthOf(path);
    }

    void SetHealth(const std::string& path, Health health) {
        std::lock_guard lock(m_mutex);
        if (health == Health::Up) {
            // Dropping the entry makes the path follow the whole, so while the whole server is
            // down, a path set to Up is down too.
            m_pathHealths.erase(path);
        } else {
            m_pathHealths[path] = health;
        }
        // Wakes every held request, since they may wait for different paths; each checks its own
        // again.
        m_healthChanged.notify_all();
    }

    bool IsAnySilent() const {
        std::lock_guard lock(m_mutex);
        // True as soon as a silence is set, even when no request has come to be held by it.
        return m_health == Health::Silent ||
               std::ranges::any_of(m_pathHealths, [](const auto& path) { return path.second == Health::Silent; });
    }

    std::size_t HeldCount() const {
        std::lock_guard lock(m_mutex);
        return m_heldCount;
    }

    std::vector<std::string> RequestedPaths(std::size_t* count, std::vector<std::string>* messages) const {
        std::lock_guard lock(m_mutex);
        // All three results are taken under one lock and so belong together: after 5000 requests
        // the count is 5000 and the paths are the last 4096. Kept messages match the paths index
        // by index; a page request leaves an empty one.
        if (count) *count = m_requestCount;
        if (messages) messages->assign(m_messages.begin(), m_messages.end());
        return {m_paths.begin(), m_paths.end()};
    }

private:
    void Configure() {
        // The library's default would let a second server share the port unnoticed.
        m_http.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            m_listening = socket;
        });
        m_http.set_tcp_nodelay(true);
        m_http.new_task_queue = [] { return new ConnectionThreads; };
        // One request for each connection, so that an idle client does not keep a thread busy
        // between requests.
        m_http.set_keep_alive_max_count(1);
        m_http.set_payload_max_length(MaxBodySize);
        m_http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response, {}, [&] { AnswerPage(request, response); });
        });
        // The body is read here, on the connection thread, so a slow sender does not hold up the
        // answers to others. A request refused at this point never reaches Serve and is not among
        // the remembered paths.
        m_http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
            std::string body;
            if (request.is_multipart_form_data()) {
                response.status = BadRequest;
            } else if (!ReadBody(read, body)) {
                response.status = TooLarge;
            } else {
                // The substr runs only once Serve calls the lambda, after it has checked for the
                // leading slash; on an empty path it would throw.
                Serve(request, response, body, [&] { AnswerCommand(request.path.substr(1), body, response); });
            }
        });
    }

    // The library's own limit does not cover chunked bodies.
    static bool ReadBody(const httplib::ContentReader& read, std::string& body) {
        // Returning false makes the library stop reading and report failure. A body of exactly
        // MaxBodySize passes, one byte more does not.
        return read([&](const char* data, size_t size) {
            body.append(data, size);
            return body.size() <= MaxBodySize;
        });
    }

    // The answer borrows the handler's request, response and body by reference, so this must not
    // return before the answer has run.
    void Serve(const httplib::Request& request, httplib::Response& response, std::string_view message,
               const std::function<void()>& answer) {
        if (!request.path.starts_with('/')) {
            response.status = BadRequest;
            return;
        }
        {
            std::unique_lock lock(m_mutex);
            // Recorded before the health is looked at, so requests that are held or refused are
            // remembered as well.
            const std::string path = request.path.substr(1);
            m_paths.push_back(path);
            ++m_requestCount;
            if (m_paths.size() > RememberedPaths) m_paths.pop_front();
            if (m_keepsMessages) {
                m_messages.emplace_back(message.substr(0, RememberedMessageSize));
                if (m_messages.size() > RememberedPaths) m_messages.pop_front();
            }

            // Raised for each request, but the mutex is given up only inside the wait, so
            // HeldCount sees just those that are really held.
            ++m_heldCount;
            // The wait releases the mutex, without which SetHealth could never get in to end the
            // silence.
            m_healthChanged.wait(lock, [&] { return HealthOf(path) != Health::Silent; });
            --m_heldCount;
            const Health health = HealthOf(path);
            if (health == Health::Down) {
                response.status = Unavailable;
                return;
            }
            // The status stays a success and the command does not run, so a garbled request
            // changes nothing in the database.
            if (health == Health::Garbled) {
                return response.set_content("<html>\xff\xfe请先登录</html>", "text/html");
            }
        }
        // The lock is gone by now, so a long answer delays neither a change of health nor the
        // recording of other requests. A change from here on no longer affects this one.
        try {
            m_answerer.Run(answer);
        } catch (const ProtocolError&) {
            response.status = BadRequest;
        } catch (const std::exception&) {
            response.status = InternalError;
        }
    }

    // Under the lock.
    Health HealthOf(const std::string& path) const {
        // Must not lock m_mutex itself: the callers hold it, and a std::mutex cannot be locked
        // twice by one thread.
        const auto own = m_pathHealths.find(path);
        return own == m_pathHealths.end() ? m_health : own->second;
    }

    void AnswerCommand(const std::string& path, const std::string& body, httplib::Response& response) {
        if (const auto reply = m_commands.Answer(path, body, m_unixTime())) {
            response.set_content(*reply, "application/octet-stream");
        } else {
            response.status = NotFound;
        }
    }

    void AnswerPage(const httplib::Request& request, httplib::Response& response) {
        // Tested before the site, so an address below the picture book's is answered from there or
        // not at all.
        if (request.path.starts_with(PaintBook::Address)) {
            const auto file = m_paint.Find(request.path);
            if (!file) {
                response.status = NotFound;
                return;
            }
            const bool isText = request.path.ends_with(".txt");
            return response.set_content(*file, isText ? "text/plain; charset=utf-8" : "application/zip");
        }
        const auto page = m_site.Find(request.path);
        if (!page) {
            response.status = NotFound;
            return;
        }
        // Reached only when the page exists. A link without a valid token still shows the page but
        // counts no visit.
        if (request.path == WebSite::SharePage && IsSignedShareLink(request, m_tokenWord)) {
            m_commands.CountShareVisit(request.get_param_value("mac"), request.get_param_value("timestamp"),
                                       m_unixTime());
        }
        response.set_content(page->Body, page->ContentType);
    }

    std::function<int64_t()> m_unixTime;
    Database m_database;
    Commands m_commands;
    WebSite m_site;
    PaintBook m_paint;
    std::string m_tokenWord;
    bool m_keepsMessages = false;
    // One thread gives every answer, one after another, so the commands and the database need no locks of their
    // own. Connections hand it their work and wait: a lock passed from one connection thread to the next spent
    // longer waking the next than answering, while this thread takes the next job without sleeping.
    WorkerPool m_answerer{1};

    // Guards the fields from m_health to m_heldCount; mutable so that the const getters can lock
    // it.
    mutable std::mutex m_mutex;
    std::condition_variable m_healthChanged;
    Health m_health = Health::Up;
    // Holds only paths whose health is not Up.
    std::map<std::string, Health> m_pathHealths;
    std::deque<std::string> m_paths;
    std::deque<std::string> m_messages;
    // Goes on counting when old paths are dropped.
    std::size_t m_requestCount = 0;
    std::size_t m_heldCount = 0;

    httplib::Server m_http;
    int m_port = -1;
    socket_t m_listening = -1;
    std::thread m_thread;
};

std::filesystem::path GameServer::BuiltPaintFolder() {
    // The folder beside the program's: "/build/bin" gives "/build/paint".
    return std::filesystem::path(engine::Build::ProgramFolder).parent_path() / "paint";
}

GameServer::GameServer(Options options) : m_listener(std::make_unique<Listener>(options)) {}
// Defined here because the header only declares Listener, and unique_ptr needs the complete type
// to delete it.
GameServer::~GameServer() = default;

// Takes the port that was bound, so the address is usable when the options asked for port 0.
std::string GameServer::Url() const { return engine::Format("http://{}:{}/", Loopback, m_listener->Port()); }

GameServer::Health GameServer::GetHealth() const { return m_listener->GetHealth(); }
void GameServer::SetHealth(Health health) { m_listener->SetHealth(health); }
GameServer::Health GameServer::GetHealth(const std::string& path) const { return m_listener->GetHealth(path); }
void GameServer::SetHealth(const std::string& path, Health health) { m_listener->SetHealth(path, health); }
bool GameServer::IsAnySilent() const { return m_listener->IsAnySilent(); }
std::size_t GameServer::HeldCount() const { return m_listener->HeldCount(); }
std::vector<std::string> GameServer::RequestedPaths(std::size_t* count, std::vector<std::string>* messages) const {
    return m_listener->RequestedPaths(count, messages);
}

}  // namespace tuvo
