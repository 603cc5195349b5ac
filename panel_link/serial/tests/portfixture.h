#pragma once
// The environment of the port layer tests: a fake serial system and a manual
// clock in place of the real ones, and a clean progress record.

#include "panel_link/progressstate.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/fakeport.h"

#include <gtest/gtest.h>

namespace wirelink::test {

class FakePortTest : public ::testing::Test {
protected:
    FakePortTest() { progressState().reset(); }

    lumiscroll::ManualClock clock;
    lumiscroll::serial::FakeSerialBackend backend{&clock};
    ScopedPortEnvironment environment{backend, clock};
};

} // namespace wirelink::test
