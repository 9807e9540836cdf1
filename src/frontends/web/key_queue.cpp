/*
 * Keeps typed keys first in, first out in a deque: typed appends, front peeks and take removes.
 */
#include "frontends/web/key_queue.h"

namespace web {

void KeyQueue::typed(platform::BiosKey key, bool repeat) {
    // At 16 waiting keys new ones are dropped; a repeat enters only an empty queue.
    if (keys_.size() >= kTypeAhead || (repeat && !keys_.empty())) return;
    keys_.push_back(key);
}

std::optional<platform::BiosKey> KeyQueue::front() const {
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

std::optional<platform::BiosKey> KeyQueue::take() {
    if (keys_.empty()) return std::nullopt;
    const platform::BiosKey key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace web
