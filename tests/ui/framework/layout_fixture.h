// A hidden dialog to try the framework on.
#pragma once

#include "common/string_ids.h"
#include "ui/framework/references.h"
#include "ui/spell_check/item_ids.h"
#include "ui/ui_fixture.h"

namespace test {

class LayoutTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        mDialog = NewDialog();
    }

    void TearDown() override
    {
        ZDMDialogDestroy(mDialog);
        UITest::TearDown();
    }

    static IZDMDialog NewDialog(ZDMDialogInitHandler init = nullptr, void* data = nullptr)
    {
        return ZDMUITConversionCreateDialog(BWGetPluginRef(), "Test", spell_check::kLayout, 0, init,
                                            data, 0, nullptr);
    }

    IZDMItem NewItem(const char* type, uint32_t options = 0) const
    {
        const QSRect bounds{0, 0, 100, 100};
        return ZDMItemCreate(mDialog, 99, type, &bounds, nullptr, nullptr, options);
    }

    IZDMDialog mDialog;
};

} // namespace test
