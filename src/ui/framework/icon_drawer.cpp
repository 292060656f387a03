/*
 * Gives a picture item a transparent canvas of its own size and paints the current icon whenever
 * the toolkit sends a draw event. The setters look an icon up by name and pass it to `Impl`, which
 * stores it and may invalidate the picture; the painting itself happens in `EventProc`. The
 * toolkit holds the address of the `Impl` for two handlers, so they must be taken off before it
 * dies, unless the toolkit item went first.
 */
#include "ui/framework/icon_drawer.h"

#include "common/icons.h"
#include "hostapi/boundary.h"
#include "ui/framework/references.h"

#include <quil/icon.h>

class CZDMIconDrawer::Impl {
public:
    explicit Impl(ZDMItemRef item);
    // Both handlers carry this address as their client data, so the object must stay where it was
    // made.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    void SetIcon(void* icon, uint16_t redraw);

private:
    static void EventProc(UITEventRef event);
    static void UITDeleteCallBack(UITEventRef event);

    UITVisualObjectRef mVisualObject;
    UITItemRef mUITItem;
    UITPictureStaticRef mPicture;
    IZDMItem mItem;
    void* mIcon = nullptr;
    UITHandlerRef mEventHandler = nullptr;
    UITHandlerRef mDeleteCallback = nullptr;
};

CZDMIconDrawer::Impl::Impl(ZDMItemRef item)
    : mVisualObject(nullptr),
      mUITItem(ZDMUITConversionUITFromItem(item)),
      mPicture(nullptr),
      mItem(item)
{
    // Fetched here and not in the initialiser list: `mVisualObject` is declared before `mUITItem`
    // and so is initialised before it.
    mVisualObject = VisualObjectOf(mUITItem);
    mPicture = UITPictureStaticFromItem(mUITItem);

    QSRect bounds{};
    UITVisualObjectGetBounds(mVisualObject, UITDialogCoordinates(), &bounds);
    // Both edges count as inside: left 10 and right 41 give a width of 32.
    const int32_t width = bounds.right - bounds.left + 1;
    const int32_t height = bounds.bottom - bounds.top + 1;
    constexpr int32_t kBitsPerPixel = 24;
    UITPictureStaticSetCanvasSize(mPicture, kUITPictureNormal, width, height, kBitsPerPixel);
    UITPictureStaticSetCanvasOpaque(mPicture, kUITPictureNormal, false);
    UITPictureStaticShowCanvas(mPicture, kUITPictureNormal);

    UITPictureStaticAddEventHandler(mPicture, kUITPictureEvents, Wrapped(EventProc), this,
                                    &mEventHandler);
    // Should this raise, the destructor of a half-made object does not run: take the handler off.
    try {
        UITItemAddCallback(mUITItem, kUITLifeEvents, Wrapped(UITDeleteCallBack), this,
                           &mDeleteCallback);
    } catch (...) {
        UITPictureStaticRemoveEventHandler(mPicture, mEventHandler);
        throw;
    }
}

CZDMIconDrawer::Impl::~Impl()
{
    // Null when the registration has already ended through `UITDeleteCallBack`; removing it then
    // would reach into a deleted item.
    if (mEventHandler)
        UITPictureStaticRemoveEventHandler(mPicture, mEventHandler);
    if (mDeleteCallback)
        UITItemRemoveCallback(mUITItem, mDeleteCallback);
}

void CZDMIconDrawer::Impl::SetIcon(void* icon, uint16_t redraw)
{
    if (icon == mIcon)
        return;
    // Only the pointer is kept and nothing here releases the icon, so it must stay valid while it
    // can be drawn. Without `redraw` it appears at the next draw event.
    mIcon = icon;
    if (redraw)
        UITPictureStaticInvalidate(mPicture);
}

void CZDMIconDrawer::Impl::EventProc(UITEventRef event)
{
    Boundary([event] {
        const auto* impl = static_cast<const Impl*>(UITEventGetClientData(event));
        if (!impl || !impl->mIcon)
            return;
        ZDMPortRef port = nullptr;
        if (UITEventGetDrawPort(event, &port) != kZDMNoError)
            return;
        const QSRect bounds = impl->mItem.GetBoundsRect();
        QVIconDraw(impl->mIcon, &bounds, port, 0);
    });
}

void CZDMIconDrawer::Impl::UITDeleteCallBack(UITEventRef event)
{
    // The toolkit item and its handlers are gone: nothing is left to remove.
    Boundary([event] {
        if (auto* impl = static_cast<Impl*>(UITEventGetClientData(event))) {
            impl->mEventHandler = nullptr;
            impl->mDeleteCallback = nullptr;
        }
    });
}

CZDMIconDrawer::CZDMIconDrawer(_Opaque_ZDMItem* item) : mImpl(std::make_unique<Impl>(item)) {}

CZDMIconDrawer::~CZDMIconDrawer() = default;

void CZDMIconDrawer::SetViewerIcon(const char* name, uint16_t redraw)
{
    if (QVIcon icon = QVAppGetIconByName(name))
        mImpl->SetIcon(icon, redraw);
}

void CZDMIconDrawer::SetPluginIcon(const char* name, uint16_t redraw)
{
    if (QVIcon icon = miGetIconBundle6FromName(name))
        mImpl->SetIcon(icon, redraw);
}
