// Fixtures for tests that need the host.
#pragma once

#include "host/host.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test {

/// The built Spelling.so.
std::filesystem::path SpellingLibrary();

/// A host with nothing loaded. The test fails when anything is left once the host has stopped.
class HostTest : public testing::Test {
protected:
    void TearDown() override;

    /// For a test that fills a cache which lasts as long as the process.
    void AllowLeftovers() { mLeftoversAllowed = true; }

    quilhost::Host mHost;

private:
    bool mLeftoversAllowed = false;
};

/// The plug-in's code, linked into the test, loaded and started. The test can call any of its
/// functions, and the host's operations through it. Resources come from the built library.
class PlugInTest : public HostTest {
protected:
    void SetUp() override;

    /// Only the handshake; for a fixture that prepares the host before `mHost.Start()`.
    static void LoadLinkedPlugIn();
};

/// The real library, loaded but not yet started. The test stands where another plug-in would: it
/// can call the host's operations, and reaches Spelling only through the host.
class LibraryTest : public HostTest {
protected:
    void SetUp() override;
};

} // namespace test
