/*
 * Checks name resolution and connection attempts against the loopback address only, so no outside
 * network is needed.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int32_t kPatience = 30;

TEST(NetworkTest, ResolvesTheLoopbackAddress)
{
    char address[kDottedAddressSize];
    // In the short form the last number fills the remaining three bytes, so 127.1 has to come back
    // written out as 127.0.0.1.
    ASSERT_TRUE(mdNetworkResolveHostname("127.1", address, kPatience));
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_FALSE(mdNetworkResolveHostname("", address, kPatience));
}

TEST(NetworkTest, ConnectsOnlyWhereSomebodyListens)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname then reports.
    sockaddr_in place{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof place;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&place), size), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&place), &size);
    const uint16_t port = ntohs(place.sin_port);

    // A port that is bound but not yet listening refuses connections; only the listen call below
    // changes the answer.
    EXPECT_FALSE(mdNetworkCanConnect("127.0.0.1", port, kPatience * 1000));
    listen(server, 1);
    EXPECT_TRUE(mdNetworkCanConnect("127.0.0.1", port, kPatience * 1000));
    EXPECT_FALSE(mdNetworkCanConnect("no address", port, kPatience * 1000));
    close(server);
}

} // namespace
