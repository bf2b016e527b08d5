/*
 * Checks how cell references in a formula are rewritten when rows or columns are inserted or
 * deleted. A table of hand-picked cases comes first, covering other sheets, names, ABOVE and
 * RIGHT, and refused bands. After it, Model predicts the answer independently: it edits a plain
 * list of lines, looks up where the old ones went and writes the formula that Update should
 * return. CheckAllReferences feeds it each pairing of corners for each own line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "formula/formula_calls.h"

namespace QuorvaneFilters::Testing {
namespace {

TEST(ReferenceMoving, AnswersForEveryKindOfBandAndReference) {
    struct Move {
        std::string_view formula;
        std::uint32_t cell, first, last;
        bool insert;
        std::string_view expected;
    };
    // Cells count from 1, row by row, in a table of 3 columns. In the first case cell 16 is row 6
    // after two rows went in at row 3, so the formula stood in row 4. Its R[-2] meant row 2, which
    // stays, hence R[-4]; its R[-1] meant row 3, now row 5, hence still R[-1].
    const Move moves[] = {
        {"R[-2]C+R[-1]C", 16, 7, 12, true, "R[-4]C[0]+R[-1]C[0]"},
        {"R[2]C+R[5]C", 1, 7, 9, false, "<18>#REF!+R[4]C[0]"},
        {"R3C1:R[2]C1", 1, 4, 6, false, "R2C1:R[1]C1"},
        {"S!R1C3", 1, 2, 2, true, "S!R1C3"},
        {"'[C:\\b.xlsx]S'!R[1]C+S!R2C1:R[3]C+R[1]C", 1, 4, 6, false,
         "<18>'[C:\\b.xlsx]S'!R[1]C[0]+S!R2C1:R[3]C[0]+#REF!"},
        {"R2147483647C1", 1, 4, 6, true, "<18>"},
        {"SUM(ABOVE)", 7, 1, 3, false, "SUM(ABOVE)"},
        {"SUM(ABOVE)", 7, 1, 6, false, "<18>SUM(#REF!)"},
        {"SUM(RIGHT)", 2, 1, 1, false, "SUM(RIGHT)"},
        {"SUM(RIGHT)", 1, 2, 2, false, "SUM(RIGHT)"},
        {"SUM(RIGHT)", 1, 2, 3, false, "<18>SUM(#REF!)"},
        {"R[-3]C:R[-1]C", 10, 4, 9, true, "R[-3]C[0]:R[-1]C[0]"},
        {"SUM(BELOW)", 1, 4, 6, true, "<21>"},
        {"R1:R2", 1, 4, 6, true, "<18>"},
        {"Total", 1, 4, 6, true, "<8>"},
        {"RC", 16, 16, 18, false, "<9>"},
        {"RC", 1, 4, 5, true, "<9>"},
        {"RC", 1, 5, 6, true, "<9>"},
        {"RC", 1, 10, 6, true, "<9>"},
    };
    for (const auto& [formula, cell, first, last, insert, expected] : moves)
        EXPECT_EQ(Update(formula, cell, 3, first, last, insert), expected)
            << formula << " at " << cell << ", band " << first;
}

/// A table as the list of its rows, or of its columns, in which each is known by where it was before an edit.
class Model {
public:
    static constexpr int kLines = 6;

    struct Corner {
        int line;
        bool absolute;
    };

    Model(bool ofRows, bool insert, int first, int count)
        : ofRows(ofRows), insert(insert), first(first), count(count), after(kLines) {
        std::iota(after.begin(), after.end(), 0);
        if (insert)
            after.insert(after.begin() + first, count, -1);
        else
            std::erase_if(after, [=](int line) { return line >= first && line < first + count; });
    }

    /// For a formula in the line `own`. Equal corners of one kind stand for a single cell.
    void Check(int own, Corner a, Corner b) const {
        // A formula whose own line is deleted has no place left to be measured from. Corners of
        // one kind are tried in ascending order only.
        const std::optional<int> newOwn = Find(own);
        if (!newOwn || (a.absolute == b.absolute && a.line > b.line))
            return;
        std::vector<int> survivors;
        for (int line = std::min(a.line, b.line); line <= std::max(a.line, b.line); ++line) {
            if (Find(line))
                survivors.push_back(*Find(line));
        }
        // The front must belong to corner a, which may be the lower one when the kinds differ.
        if (a.line > b.line)
            std::ranges::reverse(survivors);
        // Decided before the edit, so a range that shrinks to one line is still expected as two
        // equal corners.
        const bool single = a.line == b.line && a.absolute == b.absolute;
        const auto text = [&](int lineA, int lineB, int from) {
            return single ? Text({lineA, a.absolute}, from)
                          : Text({lineA, a.absolute}, from) + ':' + Text({lineB, b.absolute}, from);
        };
        const std::string formula = text(a.line, b.line, own);
        const std::string expected =
            survivors.empty() ? "<18>#REF!" : text(survivors.front(), survivors.back(), *newOwn);
        const std::uint32_t last = Index(first + count - 1) + (ofRows ? kColumns - 1 : 0);
        // The cell is passed as it is numbered after an insertion but before a deletion.
        ASSERT_EQ(Update(formula, Index(insert ? *newOwn : own), kColumns, Index(first), last, insert), expected)
            << formula << " in line " << own << (insert ? ", inserting " : ", deleting ") << count << " at " << first;
    }

private:
    // Wider than the 6 lines plus the 3 that can be inserted, so a column band stays within the
    // first row.
    static constexpr int kColumns = 20;

    std::optional<int> Find(int line) const {
        const auto found = std::ranges::find(after, line);
        return found != after.end() ? std::optional(static_cast<int>(found - after.begin())) : std::nullopt;
    }

    std::uint32_t Index(int line) const { return line * (ofRows ? kColumns : 1) + 1; }

    std::string Text(Corner corner, int own) const {
        std::string text = ofRows ? "R" : "R2C";
        text += corner.absolute ? std::to_string(corner.line + 1) : '[' + std::to_string(corner.line - own) + ']';
        return ofRows ? text + "C[1]" : text;
    }

    bool ofRows, insert;
    int first, count;
    std::vector<int> after;
};

void CheckAllReferences(const Model& model) {
    for (int own = 0; own < Model::kLines; ++own) {
        for (int a = 0; a < 2 * Model::kLines; ++a) {
            for (int b = 0; b < 2 * Model::kLines; ++b)
                ASSERT_NO_FATAL_FAILURE(model.Check(own, {a / 2, a % 2 != 0}, {b / 2, b % 2 != 0}));
        }
    }
}

TEST(ReferenceMoving, EveryReferenceNamesTheCellsThatSurvive) {
    for (const bool ofRows : {true, false}) {
        for (int first = 0; first < Model::kLines; ++first) {
            for (int count = 1; count <= 3; ++count) {
                ASSERT_NO_FATAL_FAILURE(CheckAllReferences(Model(ofRows, true, first, count)));
                ASSERT_NO_FATAL_FAILURE(CheckAllReferences(Model(ofRows, false, first, count)));
            }
        }
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
