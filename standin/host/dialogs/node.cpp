/*
 * Keeps the tree of toolkit items and the event handlers that plug-ins install on them. Each node
 * shares ownership of its children, while a child has just a bare pointer to its parent, so Adopt
 * and LeaveParent must change both sides together. Destroy procedures and handlers may alter the
 * tree or the handlers while these are being walked.
 */
#include "host/dialogs/node.h"

#include "host/dialogs/item.h"

#include <algorithm>

namespace quilhost {

std::vector<Item*> Node::Items()
{
    std::vector<Item*> items;
    if (auto* self = dynamic_cast<Item*>(this))
        items.push_back(self);
    for (const auto& child : mChildren)
        std::ranges::copy(child->Items(), std::back_inserter(items));
    return items;
}

Item* Node::Find(int32_t id)
{
    const std::vector<Item*> items = Items();
    // If an id occurs twice, the first in the order of Items wins, so this node comes before its
    // descendants.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : *found;
}

Item& Node::Adopt(std::shared_ptr<Item> child)
{
    // The parameter keeps the child alive when its former parent lets go of it.
    child->LeaveParent();
    child->mParent = this;
    mChildren.push_back(child);

    if (GtkWidget* former = gtk_widget_get_parent(child->Widget()))
        gtk_container_remove(GTK_CONTAINER(former), child->Widget());
    Embed(*child);
    return *child;
}

UITHandlerRef Node::AddHandler(uint32_t mask, UITEventHandler procedure, void* clientData)
{
    // The handle is the address of the list's element, which stays valid as a std::list grows.
    return &mHandlers.emplace_back(_Opaque_UITHandler{mask, procedure, clientData});
}

void Node::RemoveHandler(UITHandlerRef handler)
{
    // It keeps its place, because an event may be on its way through the list.
    for (_Opaque_UITHandler& installed : mHandlers) {
        if (&installed == handler)
            installed.mask = 0;
    }
}

void Node::SendEvent(uint32_t event, ZDMPortRef port)
{
    for (const _Opaque_UITHandler& handler : mHandlers) {
        _Opaque_UITEvent record{handler.clientData, port};
        // A removed handler has mask 0, which matches no event.
        if (handler.mask & event)
            TryPlugIn(handler.procedure, &record);
    }
}

void Node::DestroyChildren()
{
    // A copy, as a destroy procedure may destroy any of the others.
    for (const auto& child : std::vector(mChildren)) {
        child->Destroy();
        child->LeaveParent();
    }
}

void Node::LeaveParent()
{
    // Dropping the parent's pointer may delete this object, so nothing may be touched afterwards.
    // A second call finds no parent and does nothing.
    if (Node* parent = std::exchange(mParent, nullptr))
        std::erase_if(parent->mChildren, [&](const auto& child) { return child.get() == this; });
}

Panel::~Panel()
{
    DestroyChildren();
}

void Panel::Embed(Item& child)
{
    gtk_container_add(mContainer, child.Widget());
}

} // namespace quilhost
