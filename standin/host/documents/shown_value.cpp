#include "host/documents/shown_value.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace quilhost {
namespace {

using Object = QPDFObjectHandle;

/// What separates the tokens of a content stream.
constexpr char kWhiteSpace[] = " \t\r\n\f";
/// Points of a line's space this close across its baseline stand on it.
constexpr double kSameBaseline = 0.01;

bool IsShow(const std::string& name)
{
    return name == "Tj" || name == "TJ" || name == "'" || name == "\"";
}

/// Whether a text-showing operator has the operands it takes: two numbers before the text for
/// '"', the text alone for the others.
bool HasOperands(const std::string& name, std::vector<Object>& operands)
{
    if (name == "\"")
        return operands.size() == 3 && operands[0].isNumber() && operands[1].isNumber();
    return operands.size() == 1;
}

double Number(const std::vector<Object>& operands, size_t index)
{
    Object operand = index < operands.size() ? operands[index] : Object::newNull();
    return operand.isNumber() ? operand.getNumericValue() : 0.0;
}

/// Whether an operation only sets the font or moves to another line, as a text's lead-in does.
bool IsLeadIn(const ShownValue::Operation& operation)
{
    // qpdf asks for handles it may change, though these calls change nothing.
    std::vector<Object> operands = operation.operands;
    return operands.size() == 2 &&
           ((operation.name == "Td" && operands[0].isNumber() && operands[1].isNumber()) ||
            (operation.name == "Tf" && operands[0].isName() && operands[1].isNumber()));
}

QPDFMatrix MatrixOf(const std::vector<Object>& operands)
{
    return {Number(operands, 0), Number(operands, 1), Number(operands, 2),
            Number(operands, 3), Number(operands, 4), Number(operands, 5)};
}

/// The origin of `inner` (a matrix into the form's space) in the space of `outer`.
std::pair<double, double> OriginIn(const QPDFMatrix& outer, const QPDFMatrix& inner)
{
    return PointIn(outer, inner.e, inner.f);
}

QPDFMatrix Times(const QPDFMatrix& first, const QPDFMatrix& second)
{
    QPDFMatrix product = second;
    product.concat(first);
    return product;
}

/// The graphics state that text depends on.
struct State {
    QPDFMatrix ctm;
    TextStart text;
};

} // namespace

std::pair<double, double> PointIn(const QPDFMatrix& matrix, double x, double y)
{
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    if (determinant == 0)
        return {0, 0};
    x -= matrix.e;
    y -= matrix.f;
    return {(x * matrix.d - y * matrix.c) / determinant,
            (y * matrix.a - x * matrix.b) / determinant};
}

class ShownValue::Collector : public Object::ParserCallbacks {
public:
    explicit Collector(std::vector<Operation>& operations) : mOperations(operations) {}

    void handleObject(Object object, size_t offset, size_t length) override
    {
        if (mOperands.empty())
            mBegin = offset;
        if (!object.isOperator()) {
            mOperands.push_back(object);
            return;
        }
        mOperations.push_back(
            {std::move(mOperands), object.getOperatorValue(), mBegin, offset + length});
        mOperands.clear();
    }
    void handleEOF() override {}

    /// Whether operands were left without an operator at the end: the stream was cut short.
    bool CutShort() const { return !mOperands.empty(); }

private:
    std::vector<Operation>& mOperations;
    std::vector<Object> mOperands;
    size_t mBegin = 0;
};

std::optional<ShownValue> ShownValue::Read(Object appearance, const TextStart& initial,
                                           const WidthOf& widthOf)
{
    ShownValue shown;
    // Decoded as the parser below decodes it, so that its offsets index these bytes.
    const std::shared_ptr<Buffer> data = appearance.getStreamData(qpdf_dl_specialized);
    shown.mData.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    Collector collector(shown.mOperations);
    // qpdf reads past what it cannot parse with a warning, and where a stream is damaged there is
    // no telling what its operators meant to show: such a stream is not written into.
    QPDF* const pdf = appearance.getOwningQPDF();
    const size_t warnings = pdf ? pdf->numWarnings() : 0;
    Object::parseContentStream(appearance, &collector);
    if (collector.CutShort() || (pdf && pdf->numWarnings() != warnings))
        return std::nullopt;
    std::vector<Operation>& operations = shown.mOperations;

    // The block that marks the value, from its BMC to the EMC at the same depth.
    size_t blockBegin = 0, blockEnd = operations.size();
    for (size_t i = 0; i < operations.size() && !shown.mBlockEnd; ++i) {
        Operation& operation = operations[i];
        if (operation.name != "BMC" || operation.operands.empty() ||
            !operation.operands[0].isNameAndEquals("/Tx"))
            continue;
        int depth = 0;
        for (size_t k = i + 1; k < operations.size(); ++k) {
            const std::string& name = operations[k].name;
            depth += name == "BMC" || name == "BDC";
            if (name == "EMC" && depth-- == 0) {
                blockBegin = i + 1;
                blockEnd = k;
                shown.mBlockEnd = k;
                break;
            }
        }
    }

    std::vector<State> saved;
    State state{QPDFMatrix(), initial};
    QPDFMatrix textMatrix, lineMatrix;
    int textObject = 0;
    std::set<int> textObjects;
    std::optional<QPDFMatrix> firstLine;
    bool widthsKnown = true;
    double firstLineEnd = 0;
    for (size_t i = 0; i < operations.size(); ++i) {
        Operation& operation = operations[i];
        std::vector<Object>& operands = operation.operands;
        const std::string& name = operation.name;
        TextStart& text = state.text;
        const auto nextLine = [&](double x, double y) {
            lineMatrix.translate(x, y);
            textMatrix = lineMatrix;
        };
        if (name == "q") {
            saved.push_back(state);
        } else if (name == "Q") {
            if (!saved.empty()) {
                state = saved.back();
                saved.pop_back();
            }
        } else if (name == "cm") {
            state.ctm.concat(MatrixOf(operands));
        } else if (name == "BT") {
            textMatrix = lineMatrix = QPDFMatrix();
            ++textObject;
        } else if (name == "Tf" && operands.size() == 2 && operands[0].isName()) {
            text.font = operands[0].getName();
            text.size = Number(operands, 1);
        } else if (name == "Tc") {
            text.charSpacing = Number(operands, 0);
        } else if (name == "Tw") {
            text.wordSpacing = Number(operands, 0);
        } else if (name == "Tz") {
            text.horizontalScale = Number(operands, 0) / 100;
        } else if (name == "TL") {
            text.leading = Number(operands, 0);
        } else if (name == "Td") {
            nextLine(Number(operands, 0), Number(operands, 1));
        } else if (name == "TD") {
            text.leading = -Number(operands, 1);
            nextLine(Number(operands, 0), Number(operands, 1));
        } else if (name == "Tm") {
            lineMatrix = textMatrix = MatrixOf(operands);
        } else if (name == "T*" || name == "'") {
            nextLine(0, -text.leading);
        } else if (name == "\"") {
            text.wordSpacing = Number(operands, 0);
            text.charSpacing = Number(operands, 1);
            nextLine(0, -text.leading);
        }
        if (!IsShow(name) || i < blockBegin || i >= blockEnd)
            continue;
        if (!HasOperands(name, operands))
            return std::nullopt;

        shown.mShows.push_back(i);
        textObjects.insert(textObject);
        const QPDFMatrix line = Times(lineMatrix, state.ctm);
        if (!firstLine) {
            firstLine = line;
            shown.mStart = text;
            shown.mStart.line = line;
        } else if (!shown.mLineDistance && line != *firstLine) {
            const double below = -OriginIn(*firstLine, line).second;
            if (below > 0)
                shown.mLineDistance = below;
        }
        // A run that starts and ends on the first line's baseline is part of that line, whichever
        // text object or line matrix placed it.
        const auto onFirstLine = [&] {
            return std::abs(OriginIn(*firstLine, Times(textMatrix, state.ctm)).second) <
                   kSameBaseline;
        };
        const bool startsOnFirstLine = onFirstLine();
        // What it shows, and how far that moves the text matrix.
        Object shows = operands.empty() ? Object::newNull() : operands.back();
        const std::vector<Object> items =
            shows.isArray() ? shows.getArrayAsVector() : std::vector<Object>{shows};
        for (Object item : items) {
            if (item.isNumber()) {
                textMatrix.translate(
                    -item.getNumericValue() / 1000 * text.size * text.horizontalScale, 0);
                continue;
            }
            if (!item.isString())
                continue;
            const std::string codes = item.getStringValue();
            shown.mCodes += codes;
            for (const char code : codes) {
                const std::optional<double> width =
                    widthOf(text.font, static_cast<unsigned char>(code));
                widthsKnown = widthsKnown && width;
                const double spacing = text.charSpacing + (code == ' ' ? text.wordSpacing : 0);
                textMatrix.translate(
                    (width.value_or(0) / 1000 * text.size + spacing) * text.horizontalScale, 0);
            }
        }
        if (startsOnFirstLine && onFirstLine()) {
            const QPDFMatrix end = Times(textMatrix, state.ctm);
            firstLineEnd = std::max(firstLineEnd, OriginIn(*firstLine, end).first);
        }
    }
    if (!shown.mBlockEnd && textObjects.size() > 1)
        return std::nullopt;
    if (widthsKnown && firstLine)
        shown.mFirstLineEnd = firstLineEnd;
    if (!shown.mShows.empty()) {
        // The font and moves directly before the text, and the moves between its runs, serve only
        // the text that is replaced. The new operators take their place, the lead-in's moves
        // folded into their first, so that a field corrected again does not pile them up.
        const size_t first = shown.mShows.front(), last = shown.mShows.back();
        size_t lead = first;
        while (lead > blockBegin && IsLeadIn(operations[lead - 1]))
            --lead;
        for (size_t i = lead; i <= last; ++i) {
            std::vector<Object>& operands = operations[i].operands;
            const bool move = operations[i].name == "Td" && operands.size() == 2;
            if (i < first && move) {
                shown.mLeadIn.first += Number(operands, 0);
                shown.mLeadIn.second += Number(operands, 1);
            }
            if (i < first || move || IsShow(operations[i].name))
                shown.mReplaced.push_back(i);
        }
    }
    return shown;
}

std::string ShownValue::Rewritten(const std::string& operators) const
{
    if (mShows.empty()) {
        if (!mBlockEnd)
            return mData + "\n/Tx BMC\n" + operators + "\nEMC\n";
        const size_t at = mOperations[*mBlockEnd].begin;
        return mData.substr(0, at) + operators + "\n" + mData.substr(at);
    }
    // Only what separates the operators that they replace is left out, so that nothing piles up
    // when a field is corrected again.
    const std::string_view replacing(operators.data(), operators.find_last_not_of(kWhiteSpace) + 1);
    std::string rewritten;
    size_t copied = 0;
    for (const size_t index : mReplaced) {
        Operation replaced = mOperations[index];
        const std::string between = mData.substr(copied, replaced.begin - copied);
        if (index == mReplaced.front() || between.find_first_not_of(kWhiteSpace) != between.npos)
            rewritten += between;
        // What a text-showing operator does besides showing text stays, apart from what comes
        // before it.
        if (replaced.name == "\"") {
            rewritten += " " + replaced.operands.at(0).unparse() + " Tw " +
                         replaced.operands.at(1).unparse() + " Tc T* ";
        } else if (replaced.name == "'") {
            rewritten += " T* ";
        }
        if (index == mShows.front())
            rewritten += replacing;
        copied = replaced.end;
    }
    return rewritten + mData.substr(copied);
}

} // namespace quilhost
