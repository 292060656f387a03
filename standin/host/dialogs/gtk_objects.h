// Ownership of what GTK hands out, and lambdas as signal handlers.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace quilhost {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

template <class Object, auto release = g_object_unref>
using GtkOwned = std::unique_ptr<Object, ReleaseWith<release>>;

using TreePath = GtkOwned<GtkTreePath, gtk_tree_path_free>;

/// A reference of the caller's own, also to a new widget.
template <class Object>
GtkOwned<Object> Hold(Object* object)
{
    g_object_ref_sink(object);
    return GtkOwned<Object>(object);
}

/// The base of objects that handle signals. One that a `shared_ptr` owns stays alive until its
/// handler returns, whatever a plug-in destroys meanwhile.
class SignalListener : public std::enable_shared_from_this<SignalListener> {
public:
    SignalListener() = default;
    SignalListener(const SignalListener&) = delete;
    SignalListener& operator=(const SignalListener&) = delete;
    virtual ~SignalListener() { StopListening(); }

protected:
    /// The handler takes the signal's arguments without the sender, and answers void or bool.
    void On(gpointer sender, const char* signal, auto handler)
    {
        Connect(sender, signal, std::function(handler), GConnectFlags{});
    }

    /// The same, once the sender has handled the signal itself.
    void After(gpointer sender, const char* signal, auto handler)
    {
        Connect(sender, signal, std::function(handler), G_CONNECT_AFTER);
    }

    void StopListening()
    {
        for (const auto& [sender, id] : std::exchange(mConnections, {})) {
            if (g_signal_handler_is_connected(sender.get(), id))
                g_signal_handler_disconnect(sender.get(), id);
        }
    }

private:
    template <class Result, class... Arguments>
    void Connect(gpointer sender, const char* signal, std::function<Result(Arguments...)> handler,
                 GConnectFlags flags)
    {
        using Answer = std::conditional_t<std::is_void_v<Result>, void, gboolean>;
        struct Closure {
            SignalListener* listener;
            std::function<Result(Arguments...)> handler;

            static Answer Call(gpointer, Arguments... arguments, Closure* closure) noexcept
            {
                const auto alive = closure->listener->weak_from_this().lock();
                return closure->handler(arguments...);
            }
            static void Free(gpointer closure, GClosure*) { delete static_cast<Closure*>(closure); }
        };
        const gulong id =
            g_signal_connect_data(sender, signal, G_CALLBACK(Closure::Call),
                                  new Closure{this, std::move(handler)}, Closure::Free, flags);
        mConnections.emplace_back(Hold(G_OBJECT(sender)), id);
    }

    std::vector<std::pair<GtkOwned<GObject>, gulong>> mConnections;
};

} // namespace quilhost
