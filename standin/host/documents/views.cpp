/*
 * Keeps the open views in a list ordered from back to front, so the last entry is the active one:
 * opening appends, showing in front moves a view to the end, closing removes it. The list holds
 * pointers into a deque of records, which stay put as the deque grows. ProvideViews makes the same
 * functions available as API calls.
 */
#include "host/documents/views.h"

#include "host/core/events.h"
#include "host/core/provide.h"

#include <algorithm>
#include <deque>

namespace quilhost {
namespace {

/// Closed views stay, so that no handle ever comes to stand for another document.
std::deque<QVDocRec> sViews;
/// From back to front.
std::vector<QVDoc> sOpenViews;

bool IsOpen(QVDoc view)
{
    return std::ranges::find(sOpenViews, view) != sOpenViews.end();
}

QVDocRec& RequireOpen(QVDoc view)
{
    RequireThat(IsOpen(view), "the document is not open");
    return *view;
}

QVDoc ViewOf(PDDoc document)
{
    const auto found =
        std::ranges::find(sOpenViews, document, [](QVDoc view) { return &view->document; });
    return found == sOpenViews.end() ? nullptr : *found;
}

void Show(QVDoc view, QSBool inFront)
{
    RequireOpen(view);
    if (inFront) {
        // Taken out before it is appended, so that a view stands in the list only once.
        std::erase(sOpenViews, view);
        sOpenViews.push_back(view);
    }
}

} // namespace

QVDoc OpenView(const std::filesystem::path& file)
{
    return sOpenViews.emplace_back(&sViews.emplace_back(QVDocRec{OpenDocument(file)}));
}

void CloseView(QVDoc view)
{
    CloseDocument(RequireOpen(view).document);
    std::erase(sOpenViews, view);
    // Sent once the view is off the list, so a listener that asks for the active view gets the
    // next one behind it.
    Broadcast(kQVDocDidClose, view);
}

void CloseAllViews()
{
    while (QVDoc view = ActiveView())
        CloseView(view);
}

QVDoc ActiveView()
{
    return sOpenViews.empty() ? nullptr : sOpenViews.back();
}

void ProvideViews()
{
    Provide<ActiveView>(QVAppGetActiveDoc);
    // IsOpen only compares pointers, so a handle that is not open is answered with null and never
    // read through.
    Provide(QVDocGetPDDoc, [](QVDoc view) { return IsOpen(view) ? &view->document : nullptr; });
    Provide<ViewOf>(QVDocFromPDDoc);
    Provide(QVDocGetPageView, [](QVDoc view) { return &RequireOpen(view).pageView; });
    Provide<Show>(QVDocShowForDialog);

    Provide(QVPageViewGetPageNum, [](QVPageView view) {
        return PageOf(Require(view).document, Require(view).page).number;
    });
    Provide(QVPageViewGoTo, [](QVPageView view, int32_t number) {
        view->page = PageOf(Require(view).document, number).number;
    });
    // This host only shows texts, so there is never an edit to end.
    Provide(QVPageViewPrepareForDialog, [](QVPageView) {});
}

} // namespace quilhost
