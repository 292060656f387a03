// A hidden dialog to try the framework on.
#pragma once

#include "common/string_ids.h"
#include "ui/framework/references.h"
#include "ui/spell_check/item_ids.h"
#include "ui/ui_fixture.h"

#include <cairo.h>

#include <cstdint>

namespace test {

// Each test gets its own dialog built from the spell check layout, so items such as kText or
// kStatus can be fetched from it by id.
class LayoutTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        mDialog = NewDialog();
    }

    void TearDown() override
    {
        // The dialog goes before the base class takes down what the dialog was created on.
        ZDMDialogDestroy(mDialog);
        UITest::TearDown();
    }

    // The caller has to destroy the dialog that this returns; TearDown destroys mDialog alone.
    static IZDMDialog NewDialog(ZDMDialogInitHandler init = nullptr, void* data = nullptr)
    {
        return ZDMUITConversionCreateDialog(BWGetPluginRef(), "Test", spell_check::kLayout, 0, init,
                                            data, 0, nullptr);
    }

    // All these items share the id 99, so keep the returned reference instead of looking one up.
    IZDMItem NewItem(const char* type, uint32_t options = 0) const
    {
        const QSRect bounds{0, 0, 100, 100};
        return ZDMItemCreate(mDialog, 99, type, &bounds, nullptr, nullptr, options);
    }

    /// The pixel at `x`, `y` of a flushed image surface, as the word 0xAARRGGBB.
    static uint32_t PixelOf(cairo_surface_t* surface, int x, int y)
    {
        // Rows are stepped by the stride in bytes, since cairo may pad them; only `x` counts in
        // four-byte pixels.
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x];
    }

    IZDMDialog mDialog;
};

} // namespace test
