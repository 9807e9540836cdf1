// The page's type-ahead: order, the PC buffer's limit, and a held key's repeats.
#include <gtest/gtest.h>

#include <vector>

#include "frontends/web/key_queue.h"

namespace {

std::vector<platform::BiosKey> drain(web::KeyQueue& queue) {
    std::vector<platform::BiosKey> keys;
    while (auto key = queue.take()) keys.push_back(*key);
    return keys;
}

TEST(KeyQueue, KeepsKeysTypedWhileTheProgramIsBusyInOrder) {
    web::KeyQueue queue;
    for (platform::BiosKey key : {0x1E61, 0x3062, 0x1C0D}) queue.typed(key, false);
    EXPECT_EQ(queue.front(), platform::BiosKey{0x1E61});
    EXPECT_EQ(drain(queue), (std::vector<platform::BiosKey>{0x1E61, 0x3062, 0x1C0D}));
    EXPECT_FALSE(queue.take());
}

TEST(KeyQueue, HoldsAtMostTheTypeAheadAndDropsWhatComesAfter) {
    web::KeyQueue queue;
    for (unsigned i = 0; i < web::kTypeAhead + 5; ++i) queue.typed(static_cast<platform::BiosKey>(i + 1), false);
    const auto keys = drain(queue);
    ASSERT_EQ(keys.size(), web::kTypeAhead);
    EXPECT_EQ(keys.front(), 1);
    EXPECT_EQ(keys.back(), web::kTypeAhead);
}

TEST(KeyQueue, AHeldKeyRepeatsOnlyWhenTheProgramHasTakenTheKeysBefore) {
    web::KeyQueue queue;
    queue.typed(0x3062, false);
    for (int i = 0; i < 30; ++i) queue.typed(0x3062, true);   // held while the program is busy
    EXPECT_EQ(drain(queue).size(), 1u);
    queue.typed(0x3062, true);   // the program waits: the repeat comes through
    EXPECT_EQ(drain(queue), (std::vector<platform::BiosKey>{0x3062}));
}

}  // namespace
