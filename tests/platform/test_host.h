#pragma once
// A Host for the platform's unit tests: serves keys from a list, records pauses,
// bells and graphics notices, and checks that it is always handed the one model.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/platform.h"

namespace platform_test {

class TestHost : public platform::Host {
public:
    std::deque<platform::BiosKey> keys;
    std::vector<unsigned> pauses;
    int bells = 0;
    int adapter = 9;
    std::int64_t clock = 0;
    std::vector<std::string> events;  // "on D M", "error C", "off"

    platform::BiosKey waitKey(const platform::PcModel& model) override {
        EXPECT_EQ(&model, &platform::pc());
        if (keys.empty()) throw std::runtime_error("the test ran out of keys");
        const platform::BiosKey key = keys.front();
        keys.pop_front();
        return key;
    }
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override {
        EXPECT_EQ(&model, &platform::pc());
        if (keys.empty()) return std::nullopt;
        return keys.front();
    }
    void pause(const platform::PcModel& model, unsigned ms) override {
        EXPECT_EQ(&model, &platform::pc());
        pauses.push_back(ms);
    }
    void bell() override { ++bells; }
    std::int64_t timeOfDay() override { return clock; }
    int detectedAdapter() override { return adapter; }
    void graphicsOn(int driver, int mode) override {
        events.push_back("on " + std::to_string(driver) + " " + std::to_string(mode));
    }
    void graphicsError(int code) override { events.push_back("error " + std::to_string(code)); }
    void graphicsOff() override { events.push_back("off"); }
};

// Every test starts from a PC just switched on, talking to its own TestHost.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setHost(&host);
        platform::resetPlatform();
    }
    void TearDown() override { platform::setHost(nullptr); }

    TestHost host;
};

}  // namespace platform_test
