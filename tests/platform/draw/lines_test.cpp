#include <gtest/gtest.h>
#include "platform/draw/device_context.h"
TEST(Lines, Smoke) { platform::Surface s(4, 4); platform::DeviceContext dc(s); dc.MoveTo(0,0); dc.LineTo(4,0); EXPECT_EQ(s.PixelAt(3,0), platform::colours::Black); }
