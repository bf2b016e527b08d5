// The references of a formula. They keep what was written and resolve it against the formula's cell when asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "formula/calculation/calculation_result.h"
#include "formula/tree/address.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

enum class ReferenceKind : std::uint8_t { Single, Range };

struct CellOffset {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
};

/// For bounds, whose corners are in order.
constexpr std::uint64_t ColumnCount(const CellRange& bounds) {
    return std::uint64_t{bounds.last.column} - bounds.first.column + 1;
}

constexpr std::uint64_t CellCount(const CellRange& bounds) {
    return ColumnCount(bounds) * (std::uint64_t{bounds.last.row} - bounds.first.row + 1);
}

class CellReference : public Formula {
public:
    /// Whether a sheet or a workbook stands before it. The formula's table is one sheet, so such a reference is
    /// printed, but never moved or calculated.
    bool IsOnOtherSheet() const { return prefix.IsGiven(); }

    bool CanCalculate() const final { return !IsOnOtherSheet(); }

    /// The value of the texts that AssignCellValues has handed over, with this reference as its source unless a minus
    /// or a percent sign made another value of it. Throws NotSupported unless it can be calculated.
    Calculation::CalculationResult Calculate() const;

    /// Adds the offset to the absolute parts, or to the relative ones. False, with the corner left as it was, when that
    /// would take it before the first column or row, or when it does not resolve.
    virtual bool Shift(const CellOffset& offset, const CellPosition& cell, bool absoluteParts) = 0;

    /// The top left and the bottom right cell. Throws InvalidReference when there are no such cells within the table's
    /// columns, and RowCountNeeded for BELOW in a table whose rows are not known.
    virtual CellRange Bounds(const CellPosition& cell, const TableSize& table) const = 0;

    /// A range answers true when either corner does. A direction word is relative.
    virtual bool IsRowAbsolute() const = 0;
    virtual bool IsColumnAbsolute() const = 0;
    virtual bool IsRowRelative() const = 0;
    virtual bool IsColumnRelative() const = 0;

    /// Appends the reference without its prefix.
    virtual void AddressText(TextOutput& out) const = 0;

    SheetPrefix prefix;
    ReferenceKind referenceKind;
    bool invalid = false;  ///< Its cells were deleted, and it prints as #REF!.

protected:
    CellReference(ReferenceKind referenceKind, const SheetPrefix& prefix, int textPosition)
        : Formula(ParseTreeNodeKind::CellReference, textPosition), prefix(prefix), referenceKind(referenceKind) {}

private:
    void ContentText(TextOutput& out, bool parenthesise) const final;
    virtual Calculation::CalculationResult Value() const = 0;
};

class SingleCellRef final : public CellReference {
public:
    SingleCellRef(const SheetPrefix& prefix, const Address& address, int textPosition)
        : CellReference(ReferenceKind::Single, prefix, textPosition), address(address) {}

    bool Shift(const CellOffset& offset, const CellPosition& cell, bool absoluteParts) override;
    CellRange Bounds(const CellPosition& cell, const TableSize& table) const override;
    bool IsRowAbsolute() const override { return address.row.absolute; }
    bool IsColumnAbsolute() const override { return address.column.absolute; }
    bool IsRowRelative() const override { return !address.row.absolute; }
    bool IsColumnRelative() const override { return !address.column.absolute; }
    void AddressText(TextOutput& out) const override;

    Address address;
    std::u16string_view valueText;  ///< The host's; it must outlive the calculation.

private:
    Calculation::CalculationResult Value() const override;
};

/// Two corners, or a direction word.
class RangeCellRef final : public CellReference {
public:
    RangeCellRef(const SheetPrefix& prefix, const Address& firstCorner, const Address& secondCorner, int textPosition)
        : CellReference(ReferenceKind::Range, prefix, textPosition),
          first({}, firstCorner, textPosition),
          second({}, secondCorner, textPosition) {}

    RangeCellRef(Direction word, int textPosition) : RangeCellRef({}, {}, {}, textPosition) { direction = word; }

    bool Shift(const CellOffset& offset, const CellPosition& cell, bool absoluteParts) override;
    CellRange Bounds(const CellPosition& cell, const TableSize& table) const override;
    bool IsRowAbsolute() const override { return first.IsRowAbsolute() || second.IsRowAbsolute(); }
    bool IsColumnAbsolute() const override { return first.IsColumnAbsolute() || second.IsColumnAbsolute(); }
    bool IsRowRelative() const override { return first.IsRowRelative() || second.IsRowRelative(); }
    bool IsColumnRelative() const override { return first.IsColumnRelative() || second.IsColumnRelative(); }
    void AddressText(TextOutput& out) const override;

    SingleCellRef first;  ///< The corners of a direction word do not resolve.
    SingleCellRef second;
    Direction direction = Direction::None;
    std::span<const std::u16string_view> valueTexts;  ///< Row by row; they must outlive the calculation.
    std::size_t valuesPerRow = 1;

private:
    Calculation::CalculationResult Value() const override;
};

inline bool IsDirectionWord(const CellReference& reference, Direction word) {
    return reference.referenceKind == ReferenceKind::Range &&
           static_cast<const RangeCellRef&>(reference).direction == word;
}

/// Puts the columns, and the rows, in ascending order, unless one of the two is absolute and the other relative.
void NormaliseRangeCorners(RangeCellRef& range);

}  // namespace QuorvaneFilters::ExcelFormulas
