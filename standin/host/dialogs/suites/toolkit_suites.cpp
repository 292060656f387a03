#include "host/dialogs/suites/suites.h"

#include "host/dialogs/controls.h"
#include "host/dialogs/suites/members.h"

#include <quil/zdm_layout.h>

#include <numeric>

namespace quilhost {
namespace {

/// There is only one system of coordinates, so any key will do.
void FillConstants(UITConstant* constants, int32_t, int32_t count)
{
    std::iota(&Require(constants), constants + std::max(count, 0), 1);
}

void SetParent(UITItemRef handle, UITItemRef parent)
{
    Item& item = As<Item>(handle);
    if (!item.IsRoot())
        throw Error(kQSErrorBadParameter, "only the root of a layout can be moved");
    As<Panel>(parent).Adopt(std::static_pointer_cast<Item>(item.shared_from_this()));
}

void GetChild(UITItemRef item, int32_t index, UITItemRef* child)
{
    const auto& children = As<Node>(item).Children();
    Require(child) = index >= 0 && index < std::ssize(children) ? children[index].get() : nullptr;
}

void ProvideHandlers(auto add, auto remove)
{
    Provide(add, [](auto* item, uint32_t mask, UITEventHandler procedure, void* clientData,
                    UITHandlerRef* handler) {
        Require(handler) = As<Node>(item).AddHandler(mask, procedure, clientData);
    });
    ProvideMember<&Node::RemoveHandler>(remove);
}

} // namespace

void ProvideToolkitSuites()
{
    Provide(ZDMUITConversionItemFromUIT, [](UITItemRef item) { return dynamic_cast<Item*>(item); });
    Provide(ZDMUITConversionUITFromItem, [](ZDMItemRef item) { return dynamic_cast<Item*>(item); });
    ProvideMember<&Node::Find>(ZDMUITConversionGetItemByID);

    Provide(UITItemGetVisualObject, [](UITItemRef item, UITVisualObjectRef* object) {
        Require(object) = dynamic_cast<Item*>(item);
    });
    Provide<FillConstants>(UITItemGetConstants);
    Provide<SetParent>(UITItemSetParent);
    Provide(UITItemGetParent,
            [](UITItemRef item, UITItemRef* parent) { Require(parent) = As<Node>(item).Parent(); });
    Provide(UITItemCountChildren, [](UITItemRef item, int32_t* count) {
        Require(count) = int32_t(As<Node>(item).Children().size());
    });
    Provide<GetChild>(UITItemGetChild);
    ProvideHandlers(UITItemAddCallback, UITItemRemoveCallback);

    Provide<FillConstants>(UITVisualObjectGetConstants);
    Provide(UITVisualObjectSetBounds,
            [](UITVisualObjectRef object, UITConstant, const QSRect* rect) {
                As<Item>(object).SetBounds(Require(rect));
            });
    Provide(UITVisualObjectGetBounds, [](UITVisualObjectRef object, UITConstant, QSRect* rect) {
        Require(rect) = As<Item>(object).Bounds();
    });
    ProvideMember<&Item::Show>(UITVisualObjectShow);

    Provide(UITEventGetClientData, [](UITEventRef event) { return Require(event).clientData; });
    Provide(UITEventGetDrawPort, [](UITEventRef event, ZDMPortRef* port) {
        if (!event || !event->port || !port)
            return kZDMErrorParameter;
        *port = event->port;
        return kZDMNoError;
    });

    Provide(UITPictureStaticFromItem, [](UITItemRef item) { return dynamic_cast<Picture*>(item); });
    ProvideHandlers(UITPictureStaticAddEventHandler, UITPictureStaticRemoveEventHandler);
    ProvideMember<&Item::Invalidate>(UITPictureStaticInvalidate);
    ProvideNothing(UITPictureStaticSetCanvasSize, UITPictureStaticSetCanvasOpaque,
                   UITPictureStaticShowCanvas);
}

} // namespace quilhost
