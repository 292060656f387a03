// The toolkit's tree. A panel stands at its top; under that comes the root of a layout, and under
// the root its other items.
#pragma once

#include "host/dialogs/gtk_objects.h"
#include "host/dialogs/handles.h"

#include <list>

struct _Opaque_UITHandler {
    uint32_t mask;
    UITEventHandler procedure;
    void* clientData;
};

struct _Opaque_UITEvent {
    void* clientData;
    ZDMPortRef port;
};

namespace quilhost {

class Dialog;
class Item;

/// A toolkit item. It owns the items under it.
class Node : public _Opaque_UITItem, public SignalListener {
public:
    Node* Parent() const { return mParent; }
    const std::vector<std::shared_ptr<Item>>& Children() const { return mChildren; }

    /// Null in a window of the host's own.
    virtual Dialog* OwningDialog() { return mParent ? mParent->OwningDialog() : nullptr; }

    /// Every item from here down, each before its children.
    std::vector<Item*> Items();
    Item* Find(int32_t id);

    /// Takes a new item, or one that is somewhere else.
    Item& Adopt(std::shared_ptr<Item> child);

    UITHandlerRef AddHandler(uint32_t mask, UITEventHandler procedure, void* clientData);
    void RemoveHandler(UITHandlerRef handler);

protected:
    /// Puts the widget of a new child where it is seen.
    virtual void Embed(Item& child) = 0;

    void SendEvent(uint32_t event, ZDMPortRef port = nullptr);
    void DestroyChildren();
    void LeaveParent();

private:
    Node* mParent = nullptr;
    std::vector<std::shared_ptr<Item>> mChildren;
    std::list<_Opaque_UITHandler> mHandlers;
};

/// Makes a container the toolkit item under which a plug-in can put a page. The page's items are
/// destroyed with the panel, which must go before the container does.
class Panel : public Node {
public:
    explicit Panel(GtkContainer* container) : mContainer(container) {}
    ~Panel() override;

    GtkContainer* Container() const { return mContainer; }

private:
    void Embed(Item& child) override;

    GtkContainer* mContainer;
};

} // namespace quilhost
