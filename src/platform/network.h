// Whether a machine on the network can be found and reached, over IPv4 and within a time limit.
#pragma once

#include <cstddef>
#include <cstdint>

/// Of an address in dotted form, with its terminator.
inline constexpr size_t kDottedAddressSize = 16;

/// `address` receives the host's first address in dotted form. 0 seconds sets no limit.
bool mdNetworkResolveHostname(const char* host, char (&address)[kDottedAddressSize],
                              unsigned seconds);

/// Whether a TCP connection to the dotted address succeeds. It is closed again at once.
bool mdNetworkCanConnect(const char* address, uint16_t port, int32_t milliseconds);
