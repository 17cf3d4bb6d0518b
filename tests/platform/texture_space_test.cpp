/*
 * Fills a texture with two places and checks when a third may take one over. A place is in use
 * until release(), and the last argument spares those used within that many releases.
 */
#include <gmock/gmock.h>

#include "platform/texture_space.hpp"

namespace draskel {
namespace {

// Two places of a texture just large enough for them.
TEST(TextureSpace, GivesTheLongestUnusedPlaceAndCanSpareWhatWasUsedLately) {
    TextureSpace space(64, 32);
    const auto first = space.place(1, 32, 32), second = space.place(2, 32, 32);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(space.place(3, 32, 32)) << "both are in use until the release";

    space.release();
    space.use(2);
    space.release();
    EXPECT_FALSE(space.place(3, 32, 32, 2)) << "the first was used two releases ago";
    EXPECT_EQ(space.place(3, 32, 32, 1), first);
    // Id 1 lost its place to id 3 just above.
    EXPECT_FALSE(space.use(1));
    EXPECT_EQ(space.use(2), second);
    EXPECT_FALSE(space.place(4, 64, 32, 1)) << "nothing that large has gone unused";
}

}  // namespace
}  // namespace draskel
