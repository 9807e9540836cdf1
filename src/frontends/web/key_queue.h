#pragma once
// The page's type-ahead: keys in the order typed, kept while the program is busy (a
// pause, a drawing) until it reads them, at most kTypeAhead of them as in the PC's
// keyboard buffer. A held key's repeats are dropped while earlier keys still wait, so
// letting go of a key stops it at once instead of after a backlog of repeats.
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/host.h"

namespace web {

inline constexpr std::size_t kTypeAhead = 16;

class KeyQueue {
public:
    // repeat: the browser's auto-repeat of a held key.
    void typed(platform::BiosKey key, bool repeat);
    std::optional<platform::BiosKey> front() const;
    std::optional<platform::BiosKey> take();
    bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }

private:
    std::deque<platform::BiosKey> keys_;
};

}  // namespace web
