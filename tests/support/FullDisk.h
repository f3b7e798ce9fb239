#pragma once

#include <sys/resource.h>

#include <csignal>
#include <utility>

namespace tuvo {

// While it is full, every file of this process that would grow past `room` bytes is refused, as by a full disk; the
// disk has room again at `MakeRoom` and at the end.
class FullDisk {
public:
    FullDisk() = default;
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { MakeRoom(); }

    void Fill(rlim_t room = 16) {
        std::signal(SIGXFSZ, SIG_IGN);
        if (!m_full) getrlimit(RLIMIT_FSIZE, &m_roomy);
        const rlimit full{room, m_roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        m_full = true;
    }
    void MakeRoom() {
        if (std::exchange(m_full, false)) setrlimit(RLIMIT_FSIZE, &m_roomy);
    }

private:
    rlimit m_roomy{};
    bool m_full = false;
};

}  // namespace tuvo
