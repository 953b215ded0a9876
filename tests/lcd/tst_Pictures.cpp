// The core's pictures as image files: what cannot be one.
#include "lcd/ImageFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Pictures, ANullPictureIsNoFile)
{
    EXPECT_THROW((void)kalivo::EncodeBmp({}), std::runtime_error);
    EXPECT_THROW((void)kalivo::EncodePng(kalivo::TPixels(0, 5, {})), std::runtime_error);
}
