/*
 * Plugs workbook import and sheet listing into QvFilter, whose public Run methods reach these
 * private overrides through virtual calls.
 */
#pragma once

#include "frame/qv_filter.h"

namespace QuorvaneFilters {

/// The filter for Office Open XML workbooks.
class ExcelFilter final : public QvFilter {
private:
    FilterResult Import(Bytes data, HGLOBAL* out) override;
    // Touches neither output, so the host's block and size keep the values they had.
    FilterResult Export(Bytes, HGLOBAL*, std::uint32_t*) override { return FilterResult::NoExport; }
    HGLOBAL GetDocumentPartNames(Bytes data, PartKind kind) override;
    // Split off so that the override only has to check the kind.
    HGLOBAL ListDocumentPartNames(Bytes data);

    // Only the host knows what these mean.
    void GetInfoFields4And8(std::uint32_t& first, std::uint32_t& second) const override { first = second = 1800; }
    std::uint16_t GetInfoField22() const override { return 928; }
    std::uint16_t GetInfoField16() const override { return 4; }
    std::uint16_t GetInfoField20() const override { return 255; }
    std::uint16_t GetInfoField18() const override { return 0; }
    std::uint16_t GetInfoField24() const override { return 96; }
};

}  // namespace QuorvaneFilters
