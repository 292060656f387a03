/*
 * Registers a GObject class whose instances carry an ItemPlan behind a GtkAlignment, and fills
 * that plan from properties. GObject allocates and frees the memory, so the C++ part is
 * constructed and destroyed by hand in the instance hooks.
 */
#include "host/dialogs/placeholder.h"

#include <memory>

namespace quilhost {
namespace {

struct Placeholder {
    // Must stay first: GObject and GTK treat a pointer to the whole as a pointer to this part, and
    // PlanIn casts it back.
    GtkAlignment base;
    ItemPlan plan;
};

// Numbering starts at 1 because GObject reserves property id 0.
enum Property : guint { kType = 1, kCaption, kWidestOf, kCharacters, kLines, kFocused };

constexpr int kLargestCount = 1000;

ItemPlan& PlanIn(gpointer placeholder)
{
    return static_cast<Placeholder*>(placeholder)->plan;
}

void SetProperty(GObject* object, guint property, const GValue* value, GParamSpec*)
{
    ItemPlan& plan = PlanIn(object);
    switch (Property(property)) {
    case kType: plan.type = g_value_get_string(value); break;
    case kCaption: plan.caption = g_value_get_string(value); break;
    case kWidestOf: plan.widestOf = g_value_get_string(value); break;
    case kCharacters: plan.characters = g_value_get_int(value); break;
    case kLines: plan.lines = g_value_get_int(value); break;
    case kFocused: plan.focused = g_value_get_boolean(value); break;
    }
}

void Finalize(GObject* object)
{
    // GObject frees the instance without running C++ destructors, so the strings would leak here.
    // The parent's finalize comes last, as it tears down the object itself.
    std::destroy_at(&PlanIn(object));
    G_OBJECT_CLASS(g_type_class_peek(GTK_TYPE_ALIGNMENT))->finalize(object);
}

void InitialiseInstance(GTypeInstance* instance, gpointer)
{
    // The memory arrives zeroed but without live strings, and SetProperty assigns to them.
    std::construct_at(&PlanIn(instance));
}

void InitialiseClass(gpointer type, gpointer)
{
    GObjectClass* objectClass = G_OBJECT_CLASS(type);
    objectClass->set_property = SetProperty;
    objectClass->finalize = Finalize;

    const auto text = [](const char* name) {
        return g_param_spec_string(name, nullptr, nullptr, "", G_PARAM_WRITABLE);
    };
    const auto count = [](const char* name) {
        // GObject refuses a number outside the range with a warning, so 1001 leaves the plan's
        // count as it was.
        return g_param_spec_int(name, nullptr, nullptr, 0, kLargestCount, 0, G_PARAM_WRITABLE);
    };
    g_object_class_install_property(objectClass, kType, text("type"));
    g_object_class_install_property(objectClass, kCaption, text("caption"));
    g_object_class_install_property(objectClass, kWidestOf, text("widest-of"));
    g_object_class_install_property(objectClass, kCharacters, count("characters"));
    g_object_class_install_property(objectClass, kLines, count("lines"));
    g_object_class_install_property(
        objectClass, kFocused,
        g_param_spec_boolean("focused", nullptr, nullptr, false, G_PARAM_WRITABLE));
}

} // namespace

GType PlaceholderType()
{
    // A type name can be registered once per process, which the static variable ensures. The class
    // adds no members, so it has the parent's class size, while the instance needs room for the
    // plan.
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_ALIGNMENT, "ZDMItem", sizeof(GtkAlignmentClass), InitialiseClass,
        sizeof(Placeholder), InitialiseInstance, GTypeFlags{});
    return type;
}

const ItemPlan& PlanOf(GtkWidget* placeholder)
{
    return PlanIn(placeholder);
}

} // namespace quilhost
