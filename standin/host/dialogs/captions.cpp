#include "host/dialogs/captions.h"

#include "host/dialogs/gtk_objects.h"
#include "host/text/encodings.h"

namespace quilhost {

std::string WithGtkMnemonic(std::string_view caption)
{
    std::string converted;
    for (size_t at = 0; at < caption.size(); ++at) {
        if (caption.substr(at).starts_with("&&"))
            converted += caption[at++];
        else if (caption[at] == '&')
            converted += '_';
        else if (caption[at] == '_')
            converted += "__";
        else
            converted += caption[at];
    }
    return converted;
}

GtkRequisition MeasureCaption(std::u16string_view caption, int wrapWidth)
{
    const auto label =
        Hold(gtk_label_new_with_mnemonic(WithGtkMnemonic(Utf8FromUtf16(caption)).c_str()));
    gtk_widget_ensure_style(label.get());
    const GtkOwned<PangoLayout> layout(
        gtk_widget_create_pango_layout(label.get(), gtk_label_get_text(GTK_LABEL(label.get()))));
    if (wrapWidth != kNoWrapping)
        pango_layout_set_width(layout.get(), wrapWidth * PANGO_SCALE);

    GtkRequisition size{};
    pango_layout_get_pixel_size(layout.get(), &size.width, &size.height);
    return size;
}

} // namespace quilhost
