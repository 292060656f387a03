#include "host/documents/field_value_writer.h"

#include "host/documents/field_font.h"
#include "host/documents/field_text_layout.h"
#include "host/documents/shown_value.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QUtil.hh>

#include <charconv>
#include <map>
#include <vector>

namespace quilhost {
namespace {

using Object = QPDFObjectHandle;

/// Text stays this far inside the border, in points.
constexpr double kPadding = 1;
/// And this far inside the box's edges where the widget asks for no border, as producers keep it.
constexpr double kInset = 2;
/// The border's width where the widget asks for a border and names no width.
constexpr double kBorderWidth = 1;

/// A default appearance such as "/Helv 0 Tf 0 g": its operators, and the font and size it sets.
class DefaultAppearance {
public:
    explicit DefaultAppearance(const std::string& operators)
    {
        QPDFTokenizer tokenizer;
        tokenizer.allowEOF();
        const auto input = std::make_shared<BufferInputSource>("default appearance", operators);
        for (QPDFTokenizer::Token token = tokenizer.readToken(input, "");
             token.getType() != QPDFTokenizer::tt_eof && token.getType() != QPDFTokenizer::tt_bad;
             token = tokenizer.readToken(input, "")) {
            if (token == QPDFTokenizer::Token(QPDFTokenizer::tt_word, "Tf") &&
                mTokens.size() >= 2 &&
                mTokens[mTokens.size() - 2].getType() == QPDFTokenizer::tt_name) {
                mFont = mTokens[mTokens.size() - 2].getValue();
                const std::string size = mTokens.back().getValue();
                std::from_chars(size.data(), size.data() + size.size(), mSize);
                mSizeToken = mTokens.size() - 1;
            }
            mTokens.push_back(token);
        }
    }

    const std::string& Font() const { return mFont; }
    double Size() const { return mSize; }

    /// Its operators with the font's size set to `size`.
    std::string At(double size) const
    {
        std::string operators;
        for (size_t i = 0; i < mTokens.size(); ++i) {
            operators +=
                i == mSizeToken ? QUtil::double_to_string(size, 3) : mTokens[i].getRawValue();
            operators += ' ';
        }
        return operators;
    }

private:
    std::vector<QPDFTokenizer::Token> mTokens;
    std::string mFont;
    double mSize = 0;
    size_t mSizeToken = std::string::npos;
};

Object FontIn(Object resources, const std::string& name)
{
    Object fonts = resources.isDictionary() ? resources.getKey("/Font") : Object::newNull();
    return fonts.isDictionary() ? fonts.getKey(name) : Object::newNull();
}

/// How far text keeps from the box's edges: inside the border that the widget asks for.
double MarginOf(Object widget)
{
    Object look = widget.getKey("/MK");
    if (!look.isDictionary() || !look.getKey("/BC").isArray() ||
        look.getKey("/BC").getArrayNItems() == 0)
        return kInset;
    Object style = widget.getKey("/BS");
    Object width = style.isDictionary() ? style.getKey("/W") : Object::newNull();
    Object border = widget.getKey("/Border");
    if (!width.isNumber() && border.isArray() && border.getArrayNItems() >= 3)
        width = border.getArrayItem(2);
    return (width.isNumber() ? width.getNumericValue() : kBorderWidth) + kPadding;
}

/// The largest size at which a line of text fits the frame's height.
double LargestSize(const LineFrame& frame)
{
    return (frame.top - frame.bottom - 2 * frame.margin) / kLineHeight;
}

/// Places text of the plan's size in the frame: centred in height or, in several lines, from the
/// top, and along the line as its quadding asks.
void PlaceInFrame(TextPlan& plan, const LineFrame& frame)
{
    plan.anchor = plan.quadding == 1   ? (frame.left + frame.right) / 2
                  : plan.quadding == 2 ? frame.right - frame.margin
                                       : frame.left + frame.margin;
    plan.baseline = plan.arrangement == Arrangement::kLines
                        ? frame.top - frame.margin - plan.style.size * kCapHeight
                        : (frame.bottom + frame.top - plan.style.size * kCapHeight) / 2;
}

/// A value's characters without its line ends, as the lines of an appearance show them.
std::u32string WithoutLineEnds(std::u32string characters)
{
    std::erase_if(characters, [](char32_t c) { return c == U'\r' || c == U'\n'; });
    return characters;
}

/// The fonts that an appearance names: its own, else the form's.
class Fonts {
public:
    Fonts(Object resources, Object formResources)
        : mResources(resources), mFormResources(formResources)
    {
    }

    FieldFont& Named(const std::string& name)
    {
        auto found = mFonts.find(name);
        if (found == mFonts.end()) {
            Object font = FontIn(mResources, name);
            found =
                mFonts
                    .emplace(name,
                             FieldFont(font.isDictionary() ? font : FontIn(mFormResources, name)))
                    .first;
        }
        return found->second;
    }

    /// The font of that name where only the form's resources have it; null where the stream's own
    /// resources have it, or neither does.
    Object OnlyInForm(const std::string& name)
    {
        return FontIn(mResources, name).isDictionary() ? Object::newNull()
                                                       : FontIn(mFormResources, name);
    }

private:
    Object mResources, mFormResources;
    std::map<std::string, FieldFont> mFonts;
};

/// What the value is written with, into either kind of appearance.
struct Writing {
    const ShownValue& shown;
    const DefaultAppearance& defaults;
    Fonts& fonts;
    TextPlan plan; // its arrangement, quadding and whether the size is automatic
    Object::Rectangle box;
    double margin = 0;
    std::u32string characters;
};

/// Writes the value over the text that the appearance shows, in its font, size and place.
std::optional<WrittenAppearance> WriteOverShown(Writing& writing, const std::string& oldValue)
{
    const ShownValue& shown = writing.shown;
    TextPlan& plan = writing.plan;
    plan.style = shown.Start();
    FieldFont& font = writing.fonts.Named(plan.style.font);
    font.Learn(shown.Codes(), WithoutLineEnds(CharactersOf(oldValue)));
    const LineFrame frame = FrameOf(writing.box, plan.style.line, writing.margin);
    if (plan.style.size == 0) {
        // Text drawn at size 0 shows nothing to keep the place or size of: the size is left to
        // be found, as where the default appearance asks for it.
        plan.autoSize = true;
        plan.style.size = LargestSize(frame);
        PlaceInFrame(plan, frame);
    } else if (plan.quadding == 1 || plan.quadding == 2) {
        if (!shown.FirstLineEnd())
            return std::nullopt;
        plan.anchor = plan.quadding == 1 ? *shown.FirstLineEnd() / 2 : *shown.FirstLineEnd();
    }
    plan.lineDistance = shown.LineDistance();
    plan.startX = -shown.LeadIn().first;
    plan.startY = -shown.LeadIn().second;
    const std::optional<std::string> operators = LayOut(font, writing.characters, plan, frame);
    if (!operators)
        return std::nullopt;
    // The operators name the font, which a producer that left it to the default appearance may
    // have in the form's resources only.
    return WrittenAppearance{shown.Rewritten(*operators), writing.fonts.OnlyInForm(plan.style.font),
                             plan.style.font};
}

/// Writes the value into an appearance that shows no text, in the default appearance's font and
/// size, centred in height inside the border.
std::optional<WrittenAppearance> WriteIntoEmpty(Writing& writing, Object resources)
{
    const DefaultAppearance& defaults = writing.defaults;
    TextPlan& plan = writing.plan;
    if (defaults.Font().empty())
        return std::nullopt;
    WrittenAppearance written;
    written.addedFont = writing.fonts.OnlyInForm(defaults.Font());
    written.addedFontName = defaults.Font();
    if (!written.addedFont.isDictionary() && !FontIn(resources, defaults.Font()).isDictionary())
        return std::nullopt;
    const LineFrame frame = FrameOf(writing.box, QPDFMatrix(), writing.margin);
    plan.style.font = defaults.Font();
    plan.style.size = plan.autoSize ? LargestSize(frame) : defaults.Size();
    PlaceInFrame(plan, frame);
    const std::optional<std::string> operators =
        LayOut(writing.fonts.Named(defaults.Font()), writing.characters, plan, frame);
    if (!operators)
        return std::nullopt;
    written.data =
        writing.shown.Rewritten("q BT " + defaults.At(plan.style.size) + *operators + "ET Q");
    return written;
}

} // namespace

std::optional<WrittenAppearance> WriteValue(QPDFAnnotationObjectHelper& widget, Object appearance,
                                            const std::string& oldValue, const std::string& value)
{
    QPDFFormFieldObjectHelper field(widget.getObjectHandle());
    Object bbox = appearance.getDict().getKey("/BBox");
    if (!bbox.isRectangle())
        return std::nullopt;
    Object resources = appearance.getDict().getKey("/Resources");
    Object formResources = field.getDefaultResources();
    Fonts fonts(resources, formResources);
    // A producer may leave the font to the default appearance.
    const DefaultAppearance defaults(field.getDefaultAppearance());
    TextStart initial;
    initial.font = defaults.Font();
    initial.size = defaults.Size();
    const std::optional<ShownValue> shown =
        ShownValue::Read(appearance, initial, [&](const std::string& name, unsigned char code) {
            return fonts.Named(name).Width(code);
        });
    if (!shown)
        return std::nullopt;

    TextPlan plan;
    const int flags = field.getFlags();
    Object maxLength = field.getInheritableFieldValue("/MaxLen");
    plan.quadding = field.getQuadding();
    if (flags & ff_tx_multiline)
        plan.arrangement = Arrangement::kLines;
    else if ((flags & ff_tx_comb) && maxLength.isInteger() && maxLength.getIntValue() > 0) {
        plan.arrangement = Arrangement::kComb;
        plan.cells = maxLength.getIntValueAsInt();
    }
    plan.autoSize = defaults.Size() == 0;
    Writing writing{*shown,
                    defaults,
                    fonts,
                    plan,
                    bbox.getArrayAsRectangle(),
                    MarginOf(widget.getObjectHandle()),
                    CharactersOf(value)};
    return shown->ShowsText() ? WriteOverShown(writing, oldValue)
                              : WriteIntoEmpty(writing, resources);
}

} // namespace quilhost
