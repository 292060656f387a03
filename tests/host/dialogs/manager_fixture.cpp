/*
 * Starts dialogs through the conversion calls and keeps the current one in mDialog, on which Item,
 * Fill and LogNotifications rely, so Run or Create has to come first.
 */
#include "manager_fixture.h"

#include "host/dialogs/layout.h"

#include <map>

namespace test {

int32_t ManagerTest::Run(Layout layout, const std::function<void(DialogDriver&)>& use)
{
    // The modal call returns only the id that ended the dialog, so the init procedure is where the
    // fixture gets hold of the dialog itself.
    const auto init = Procedure([this](ZDMDialogRef dialog) -> int32_t {
        mDialog = dialog;
        return kZDMNoError;
    });
    int32_t endedWith = kZDMNoItem;
    EXPECT_TRUE(DriveDialog(
        [&] {
            endedWith = ZDMUITConversionRunModal(BWGetPluginRef(), "", layout, 0, init, nullptr, 0,
                                                 nullptr);
        },
        use));
    return endedWith;
}

ZDMDialogRef ManagerTest::Create(Layout layout)
{
    return mDialog = ZDMUITConversionCreateDialog(BWGetPluginRef(), "", layout, 0, nullptr, nullptr,
                                                  0, nullptr);
}

ZDMItemRef ManagerTest::Item(std::string_view id) const
{
    return ZDMDialogGetItem(mDialog, quilhost::ItemIdOf(id));
}

ZDMListRef ManagerTest::Fill(std::string_view id, const std::vector<std::string>& rows) const
{
    ZDMListRef list = ZDMItemGetList(Item(id));
    // Rows are appended, so a second Fill adds to what the list already holds.
    for (const std::string& row : rows)
        ZDMEntrySetTextW(ZDMListInsertEntry(list, kZDMListAppend), Units(row).data());
    return list;
}

void ManagerTest::LogNotifications(const std::vector<std::string>& ids)
{
    std::map<ZDMItemRef, std::string> names;
    for (const std::string& id : ids)
        names[Item(id)] = id;
    // `Procedure` keeps one lambda for this spot, so a later call replaces `names`, and `names.at`
    // would throw for an item that only the earlier call listed.
    const auto log = Procedure([this, names](ZDMItemRef item, ZDMNotifierRef notifier) {
        const bool edited = ZDMNotifierIsNotifierType(notifier, kZDMNotifyEntryTextChanged);
        mLog.push_back(names.at(ZDMNotifierGetItem(notifier)) + (edited ? " edited" : ""));
        ZDMItemDefaultNotify(item, notifier);
    });
    for (const auto& [item, name] : names)
        ZDMItemSetNotifyProc(item, log);
}

} // namespace test
