// The stand-in host as a whole. Function tables carry no context, so each service keeps its state
// for the process, and a process has one host in its life.
#pragma once

namespace quilhost {

class Host {
public:
    /// Provides every service. Needs no display.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Loads every plug-in of the installation; throws `Error` at one that does not load.
    void LoadInstalledPlugIns();

    /// Takes the loaded plug-ins through their start. False when one of them failed.
    bool Start();

    /// Closes what is open, announces the end and unloads the plug-ins. `Leftovers` then tells
    /// what they did not give back.
    void Stop();

private:
    bool mStopped = false;
};

} // namespace quilhost
