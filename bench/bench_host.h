/*
 * Answers every Host call at once with a fixed value, so benchmarks using it time only drawing and
 * never wait on keys, pauses or the clock.
 */
#pragma once
// A Host that never waits: benchmarks only draw.
#include "platform/host.h"

class BenchHost : public platform::Host {
public:
    platform::BiosKey waitKey(const platform::PcModel&) override { return 0x011B; }
    std::optional<platform::BiosKey> peekKey(const platform::PcModel&) override { return {}; }
    void pause(const platform::PcModel&, unsigned) override {}
    void bell() override {}
    std::int64_t timeOfDay() override { return 0; }
    int detectedAdapter() override { return 9; }
};
