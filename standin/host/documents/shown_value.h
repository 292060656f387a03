// What a field's appearance stream shows as its value, and the state of the text where it starts,
// so that a corrected value can be written over it with every other operator kept.
#pragma once

#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quilhost {

/// The state of the text at the operator that starts showing the value.
struct TextStart {
    std::string font; // the name of its font resource, "/Helv"
    double size = 0;
    double charSpacing = 0;
    double wordSpacing = 0;
    double horizontalScale = 1;
    double leading = 0;
    /// From the space of the text's line (its line matrix times the CTM) to the form's space.
    QPDFMatrix line;
};

/// A point of the form's space in the space that `matrix` maps to it; the origin where it maps
/// every point to one.
std::pair<double, double> PointIn(const QPDFMatrix& matrix, double x, double y);

/// The advance of a code of a font resource in thousandths of the size; nothing where unknown.
using WidthOf = std::function<std::optional<double>(const std::string& font, unsigned char code)>;

class ShownValue {
public:
    /// Reads an appearance stream. The value is what the operators that show text show inside the
    /// block marked `/Tx`, or, where there is none, in the stream's one text object. Nothing where
    /// text is shown in several text objects and none is marked as the value, and where the
    /// stream is damaged: qpdf warned while parsing it, or it ends amid an operator's operands.
    /// `initial` is the text state before the stream sets one.
    static std::optional<ShownValue> Read(QPDFObjectHandle appearance, const TextStart& initial,
                                          const WidthOf& widthOf);

    bool ShowsText() const { return !mShows.empty(); }
    /// Meaningful where it shows text.
    const TextStart& Start() const { return mStart; }
    /// The codes that it shows, in order.
    const std::string& Codes() const { return mCodes; }
    /// Where the text of its first line ends, in the line's space, where the widths are known.
    std::optional<double> FirstLineEnd() const { return mFirstLineEnd; }
    /// How far below the first line the next one starts, where it shows another.
    std::optional<double> LineDistance() const { return mLineDistance; }

    /// How far the moves directly before the text (its lead-in of Td and Tf) moved its line.
    /// `Rewritten` leaves the lead-in out, so the operators that take its place start that far
    /// back.
    std::pair<double, double> LeadIn() const { return mLeadIn; }

    /// The stream's data with `operators` in place of what its text operators show: where the
    /// text's lead-in or first text operator stood, or, where it shows no text, at the end of the
    /// value's marked block (a new one at the end of the stream where it has none). The lead-in
    /// and the moves between the text's runs go; every other operator stays.
    std::string Rewritten(const std::string& operators) const;

    struct Operation {
        std::vector<QPDFObjectHandle> operands;
        std::string name;
        size_t begin = 0;
        size_t end = 0;
    };

private:
    class Collector;

    std::string mData;
    std::vector<Operation> mOperations;
    std::vector<size_t> mShows;    // indexes of the operations that show the value
    std::vector<size_t> mReplaced; // and of those that the new operators replace
    std::pair<double, double> mLeadIn;
    std::optional<size_t> mBlockEnd; // index of the EMC of the marked block
    TextStart mStart;
    std::string mCodes;
    std::optional<double> mFirstLineEnd;
    std::optional<double> mLineDistance;
};

} // namespace quilhost
